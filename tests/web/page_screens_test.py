# SPDX-FileCopyrightText: 2026 The parking-experiment authors
# SPDX-License-Identifier: MIT
"""The page on a classroom's screens, in a headless Chromium: it fills every screen, the help
window stays in reach, fingers work it, it prints, it keeps its lines in forced colours, and
a browser without WebAssembly is told why nothing runs; and the scene's checks (scene_checks).

Environment: PARKING_PAGE (the HTML file).
"""

import base64
import os
import sys
import time
import unittest

sys.path.insert(0, os.path.dirname(__file__))
import browser  # noqa: E402
import printed_page  # noqa: E402
import scene_checks  # noqa: E402


PAGE = os.path.abspath(os.environ.get("PARKING_PAGE", "build/web/parking-experiment.html"))

# The main window is 490 × 608 CSS px at 1:1 (7350 × 9120 twips).
MAIN = (490, 608)

# Viewports in CSS px and the main window's scale there, worked out by hand: a margin of 8 px,
# and 8 px off the window the row of view controls, under it (32 px high: the scale
# min((w - 16) / 490, (h - 56) / 608)) or as a column at its right (168 px wide:
# min((w - 192) / 490, (h - 16) / 608)), whichever is larger; between 1 and 1.05 it is 1.
# The window and the row are centred together.
SCREENS = [
    ("laptop", 1366, 641, 1.0),                   # beside, 625 / 608 = 1.028
    ("Chromebook", 1280, 667, 651 / 608),         # beside
    ("iPad landscape", 1024, 704, 688 / 608),     # beside
    ("iPad portrait", 768, 954, 898 / 608),       # under
    ("phone", 390, 844, 374 / 490),               # under, its width the limit
    ("large monitor", 1920, 1080, 1064 / 608),    # beside, 1.75
    ("a small window", 683, 320, 304 / 608),      # beside: (683 - 192) / 490 is 1.002
]

RECT = ("const r = arguments[0].getBoundingClientRect();"
        "return [r.left, r.top, r.right, r.bottom]")


def luminance(pixel):
    return (pixel[0] * 299 + pixel[1] * 587 + pixel[2] * 114) / 1000


class ScreenTest(browser.BrowserTestCase):
    def tearDown(self):
        self.driver.execute_cdp_cmd("Emulation.setTouchEmulationEnabled", {"enabled": False})
        self.driver.execute_cdp_cmd("Emulation.setEmulatedMedia", {"media": "", "features": []})

    def open_at(self, width, height, ratio=1, query=""):
        self.driver.execute_cdp_cmd("Emulation.setDeviceMetricsOverride", {
            "width": width, "height": height, "deviceScaleFactor": ratio, "mobile": False})
        self.browser.open("file://" + PAGE + query)
        self.assertEqual(self.js("return [innerWidth, innerHeight]"), [width, height])

    def rect(self, element):
        return self.js(RECT, element)

    def main(self):
        return self.browser.control("Form1")

    def help(self):
        return self.driver.find_element("css selector", "[data-window=Form2]")

    def assert_nothing_scrolls(self):
        self.assertEqual(self.js("const e = document.documentElement;"
                                 "return [e.scrollWidth - innerWidth, e.scrollHeight - innerHeight]"),
                         [0, 0])

    def touch(self, kind, x, y):
        points = [] if kind == "touchEnd" else [{"x": x, "y": y}]
        self.driver.execute_cdp_cmd("Input.dispatchTouchEvent", {"type": kind, "touchPoints": points})

    def touch_drag(self, x, y, dx, dy, steps=5):
        self.touch("touchStart", x, y)
        for step in range(1, steps + 1):
            self.touch("touchMove", x + dx * step / steps, y + dy * step / steps)
        # the finger rests before it lifts: a flick would leave a fling that the next tap
        # only stops
        time.sleep(0.3)
        self.touch("touchMove", x + dx, y + dy)
        self.touch("touchEnd", 0, 0)

    def tap(self, x, y):
        self.touch("touchStart", x, y)
        self.touch("touchEnd", x, y)

    # tests ---------------------------------------------------------------------------------

    def test_the_main_window_fits_every_screen(self):
        for name, width, height, scale in SCREENS:
            with self.subTest(screen=name):
                self.open_at(width, height)
                left, top, right, bottom = self.rect(self.main())
                self.assertAlmostEqual(right - left, MAIN[0] * scale, delta=0.02)
                self.assertAlmostEqual(bottom - top, MAIN[1] * scale, delta=0.02)
                self.assertGreaterEqual(min(left, top), 8 - 0.5)
                self.assertLessEqual(right, width - 8 + 0.5)
                self.assertLessEqual(bottom, height - 8 + 0.5)
                self.assert_nothing_scrolls()
                # the rules at the bottom, cut off on a laptop before, are on the screen
                self.assertLessEqual(self.rect(self.browser.control("Label17"))[3], height)
                # a scaled window still takes its clicks where it is drawn
                self.browser.click("Command11")
                self.browser.click("Command14")
                self.assertEqual([self.browser.control(n).text for n in ("Label11", "Label15")],
                                 ["1", "1"])
                x, y = self.js("const r = arguments[0].getBoundingClientRect();"
                               "return [r.left + r.width / 2, r.top + r.height / 2]",
                               self.browser.control("Command5"))
                self.assertEqual(self.js("return document.elementFromPoint(arguments[0], arguments[1])"
                                         ".dataset.control", x, y), "Command5")

    def test_the_help_window_stays_in_reach(self):
        # beside: the two windows do not overlap; over: they do, but a strip of the main
        # window at least a fingertip wide stays uncovered. Beside where both fit at the main
        # window's scale with the column of view controls: 490 + 8 + 668 + 8 + 168 fit into
        # 1366 - 16 at 1:1; on the Chromebook at 651 / 608 they do not.
        cases = [("laptop", 1366, 641, "beside"), ("Chromebook", 1280, 667, "over"),
                 ("iPad landscape", 1024, 704, "over"), ("iPad portrait", 768, 954, "over"),
                 ("phone", 390, 844, "over")]
        self.driver.execute_cdp_cmd("Emulation.setTouchEmulationEnabled",
                                    {"enabled": True, "maxTouchPoints": 5})
        for name, width, height, placement in cases:
            with self.subTest(screen=name):
                self.open_at(width, height)
                self.browser.click("Command21")
                main, frame = self.rect(self.main()), self.rect(self.help())
                # the whole help window is on the screen
                self.assertGreaterEqual(min(frame[0], frame[1]), 0)
                self.assertLessEqual(frame[2], width)
                self.assertLessEqual(frame[3], height)
                self.assert_nothing_scrolls()
                overlap = frame[0] < main[2] and frame[1] < main[3]
                self.assertEqual(overlap, placement == "over")
                # never drawn larger than the main window; beside it on a laptop at 1:1 too
                help_scale = self.js("return arguments[0].getBoundingClientRect().width"
                                     " / arguments[0].offsetWidth", self.help())
                main_scale = (main[2] - main[0]) / MAIN[0]
                self.assertLessEqual(help_scale, main_scale + 1e-6)
                if name == "laptop":
                    self.assertEqual(help_scale, 1)
                if placement == "beside":
                    continue
                uncovered = max(frame[0] - main[0], frame[1] - main[1])
                self.assertGreaterEqual(uncovered, 24)
                # a tap on the uncovered part, at the left or at the top, brings the main window
                # forward ...
                if frame[0] - main[0] >= 24:
                    self.tap(main[0] + 12, main[3] - 12)
                else:
                    self.tap(main[2] - 12, main[1] + 12)
                point = [(frame[0] + main[2]) / 2, (frame[1] + main[3]) / 2]  # in both windows
                self.assertEqual(self.js("return !!document.elementFromPoint(...arguments)"
                                         ".closest('[data-window=Form1]')", *point), True)
                # ... and one on the help window brings it back
                self.tap(frame[2] - 60, frame[3] - 20)
                self.assertEqual(self.js("return !!document.elementFromPoint(...arguments)"
                                         ".closest('[data-window=Form2]')", *point), True)

    def test_help_window_moved_and_closed_by_touch(self):
        self.driver.execute_cdp_cmd("Emulation.setTouchEmulationEnabled",
                                    {"enabled": True, "maxTouchPoints": 5})
        self.open_at(1024, 704)
        self.browser.click("Command21")
        before = self.rect(self.help())
        bar = self.rect(self.help().find_element("css selector", ".titlebar .caption"))
        self.touch_drag(bar[0] + 40, (bar[1] + bar[3]) / 2, -150, -15)
        after = self.rect(self.help())
        self.assertEqual((after[0] - before[0], after[1] - before[1]), (-150, -15))
        # pushed past the screen's edge, it stays whole on the screen
        bar = self.rect(self.help().find_element("css selector", ".titlebar .caption"))
        self.touch_drag(bar[0] + 40, (bar[1] + bar[3]) / 2, 900, -300)
        left, top, right, _ = self.rect(self.help())
        self.assertEqual(top, 0)
        self.assertAlmostEqual(right, 1024, delta=1)  # to a device pixel
        self.assertLessEqual(right, 1024)
        # the iPad turned to portrait: the moved window stays where it was put, kept whole on
        # the narrower screen
        self.driver.execute_cdp_cmd("Emulation.setDeviceMetricsOverride", {
            "width": 768, "height": 954, "deviceScaleFactor": 1, "mobile": False})
        # the page told of its new size (resize comes before a frame's callbacks) and drawn at it
        self.driver.execute_async_script(
            "const done = arguments[0]; const frame = () => innerWidth === 768"
            " ? requestAnimationFrame(() => done()) : requestAnimationFrame(frame);"
            " requestAnimationFrame(frame);")
        left, top, right, bottom = self.rect(self.help())
        self.assertEqual(top, 0)
        self.assertAlmostEqual(right, 768, delta=1)
        self.assertLessEqual(right, 768)
        self.assertLessEqual(bottom, 954)
        box = self.rect(self.help().find_element("css selector", ".titlebar .close"))
        self.tap((box[0] + box[2]) / 2, (box[1] + box[3]) / 2)
        self.assertEqual(self.driver.find_elements("css selector", "[data-window=Form2]"), [])

    def test_touch_acts_at_once_and_selects_nothing(self):
        self.open_at(1366, 641)
        self.browser.click("Command5")  # a car picture to look at
        self.browser.click("Command21")
        looks = self.js(
            "const look = e => { const s = getComputedStyle(e);"
            "  return [e.dataset.control || e.className, s.touchAction, s.userSelect || s.webkitUserSelect]; };"
            "return [...document.querySelectorAll('[data-window] button, [data-window] canvas')].map(look)")
        self.assertGreater(len(looks), 30)
        for name, touch_action, user_select in looks:
            with self.subTest(target=name):
                self.assertEqual((touch_action, user_select), ("manipulation", "none"))
        # a drag across the record and the rules selects no text
        self.browser.drag(self.browser.control("Label2"), 300, 160)
        self.browser.drag(self.help().find_element("css selector", "[data-control=Picture1]"), 200, 100)
        self.assertEqual(self.js("return String(getSelection())"), "")

    def test_every_target_is_at_least_24_px_or_spaced_as_far(self):
        self.open_at(1366, 641)
        for n in range(5, 11):
            self.browser.click(f"Command{n}")  # all six fixed cars in
        for n in range(15, 21):
            self.browser.click(f"Command{n}")  # a car in every free bay
        self.browser.click("Command21")
        targets = self.js(
            "const targets = [...document.querySelectorAll('[data-window] button, a[href]'),"
            "  ...[...document.querySelectorAll('canvas[data-control^=car]')]"
            "    .filter(c => getComputedStyle(c).visibility === 'visible')];"
            "return targets.map(e => { const r = e.getBoundingClientRect();"
            "  return [e.dataset.control || e.className, r.left, r.top, r.width, r.height]; })")
        sizes = {name: (w, h) for name, _, _, w, h in targets}
        # the smallest ones, as the window table gives them (twips / 15)
        self.assertEqual(sizes["Command12"], (25, 25))
        self.assertEqual(sizes["Command13"], (25, 25))
        self.assertEqual(sizes["Command3"], (57, 25))
        self.assertEqual(sizes["closeBox"], (24, 24))
        self.assertEqual(sizes["car(1)"], (22, 32))
        self.assertEqual(sizes["companion-link"][1], 24)
        undersized = [t for t in targets if t[3] < 24 or t[4] < 24]
        self.assertEqual(sorted(t[0] for t in undersized), sorted(f"car({i})" for i in range(1, 13)))

        # The spacing rule: a circle of 24 px across on the centre of each undersized target
        # meets no other target and no other such circle.
        def distance_to_rect(x, y, rect):
            _, left, top, w, h = rect
            dx = max(left - x, 0, x - (left + w))
            dy = max(top - y, 0, y - (top + h))
            return (dx * dx + dy * dy) ** 0.5

        for small in undersized:
            cx, cy = small[1] + small[3] / 2, small[2] + small[4] / 2
            with self.subTest(target=small[0]):
                for other in targets:
                    if other is small:
                        continue
                    self.assertGreaterEqual(distance_to_rect(cx, cy, other), 12, other[0])
                    if other in undersized:
                        ox, oy = other[1] + other[3] / 2, other[2] + other[4] / 2
                        self.assertGreaterEqual(((cx - ox) ** 2 + (cy - oy) ** 2) ** 0.5, 24, other[0])

    def test_pictures_are_drawn_at_the_screens_resolution(self):
        self.open_at(1366, 641, ratio=1)
        self.browser.click("Command5")
        read = ("const c = document.querySelector('[data-control=\"car(1)\"]');"
                "return [c.width, c.height, Array.from(c.getContext('2d')"
                ".getImageData(0, 0, c.width, c.height).data)]")
        width, height, plain = self.js(read)
        self.assertEqual((width, height), (22, 32))
        self.open_at(1366, 641, ratio=2)
        self.browser.click("Command5")
        width, height, double = self.js(read)
        self.assertEqual((width, height), (44, 64))
        # every picture pixel an even 2 × 2 square of the same colour
        for y in range(64):
            for x in range(44):
                here = double[(y * 44 + x) * 4:(y * 44 + x) * 4 + 4]
                there = plain[((y // 2) * 22 + x // 2) * 4:((y // 2) * 22 + x // 2) * 4 + 4]
                if here != there:
                    self.fail(f"pixel {x},{y}: {here} != {there}")
        # a phone: 3 device pixels per CSS pixel, the window at 374/490
        self.open_at(390, 844, ratio=3)
        self.browser.click("Command5")
        self.assertEqual(self.js(read)[:2], [50, 73])  # 22 and 32 × 374/490 × 3, rounded

    def test_without_webassembly_the_page_says_what_to_do(self):
        bare = browser.Browser(before_page="delete window.WebAssembly;")
        try:
            bare.driver.get("file://" + PAGE)
            notice = bare.driver.find_element("css selector", "#no-webassembly")
            self.assertTrue(notice.is_displayed())
            text = notice.text
            self.assertIn("このブラウザーでは、この実験のページを動かせません", text)
            self.assertIn("Safari", text)
            self.assertEqual(bare.driver.find_elements("css selector", "[data-window]"), [])
            # every character of it comes from the page's own font
            bare.driver.execute_async_script(
                "const done = arguments[0]; document.fonts.load('16px \"Page Gothic\"').then(done, done)")
            missing = bare.driver.execute_script(
                "const c = document.createElement('canvas').getContext('2d');"
                "const width = (ch, family) => { c.font = `16px \"Page Gothic\", ${family}`;"
                "  return c.measureText(ch).width; };"
                "return [...new Set(arguments[0])].filter(ch => ch.trim() &&"
                "  width(ch, 'serif') !== width(ch, 'monospace'))", text)
            self.assertEqual(missing, [])
        finally:
            bare.quit()
        # with WebAssembly the notice stays hidden
        self.open_at(1366, 641)
        self.assertFalse(self.driver.find_element("css selector", "#no-webassembly").is_displayed())

    @unittest.skipUnless(printed_page.AVAILABLE, "no poppler-utils")
    def test_prints_on_one_a4_page_with_its_lines(self):
        self.open_at(390, 844)  # printed the same whatever the screen
        for n in (5, 8):
            self.browser.click(f"Command{n}")  # cars in bays 1 and 4
        self.browser.click("Command21")  # the help window is not printed
        pdf = base64.b64decode(self.driver.execute_cdp_cmd("Page.printToPDF", {
            "printBackground": False, "preferCSSPageSize": True})["data"])
        printed_page.check(self, pdf)

    def test_forced_colours_keep_lines_cars_and_die(self):
        self.open_at(1366, 641, query="?scale=1")  # the window at the top left, at 1:1
        for n in (5, 8):
            self.browser.click(f"Command{n}")
        normal = browser.decode_png(self.driver.get_screenshot_as_png())
        self.driver.execute_cdp_cmd("Emulation.setEmulatedMedia", {
            "features": [{"name": "forced-colors", "value": "active"}]})
        self.assertTrue(self.js("return matchMedia('(forced-colors: active)').matches"))
        forced = browser.decode_png(self.driver.get_screenshot_as_png())
        self.assertNotEqual(normal.rows, forced.rows, "the colours are forced")

        def region(name):
            left, top, right, bottom = self.rect(self.browser.control(name))
            return round(left), round(top), round(right - left), round(bottom - top)

        # the pictures keep their own colours
        for name in ("car(1)", "car(4)", "Image1(1)"):
            with self.subTest(picture=name):
                self.assertEqual(forced.crop(*region(name)), normal.crop(*region(name)))
        # every wall and divider differs from the lot's ground beside it
        ground = forced.rows[372 + 8][140 + 8]
        for name in ("Line3", "Line4", "Line5", "Line6", "Line13", "Line14", "Line15", "Line16",
                     "Line17", "Line2", "Line7"):
            with self.subTest(line=name):
                x, y, w, h = region(name)
                pixels = [p for row in forced.crop(x, y, w, h) for p in row]
                drawn = [p for p in pixels if sum(abs(p[i] - ground[i]) for i in range(3)) > 200]
                share = 0.45 if "dotted" in self.browser.control(name).get_attribute("class") else 0.95
                self.assertGreaterEqual(len(drawn) / len(pixels), share)


class SceneTest(browser.SeleniumScene, scene_checks.SceneChecks, browser.BrowserTestCase):
    """The scene's checks in Chromium, and what only Chromium can emulate here: a pixel ratio
    of 2 and a pinch of two fingers."""

    def set_viewport(self, width, height, ratio=1):
        self.driver.execute_cdp_cmd("Emulation.setDeviceMetricsOverride", {
            "width": width, "height": height, "deviceScaleFactor": ratio, "mobile": False})
        return True

    def open_page(self, query=""):
        self.browser.open("file://" + PAGE + query)

    def reload_page(self):
        self.driver.refresh()
        self.browser.wait_until_built()

    def tearDown(self):
        self.driver.execute_cdp_cmd("Emulation.setTouchEmulationEnabled", {"enabled": False})

    def test_crisp_at_pixel_ratio_2(self):
        for scale in (1, 1.5):
            with self.subTest(scale=scale):
                self.set_viewport(1920, 1080, ratio=2)
                self.open_page(f"?scale={scale}")
                self.assert_crisp(scale, 2)
                self.click_control("Command5")
                self.assertEqual(self.js(f"const c = {scene_checks.CONTROL.format('car(1)')};"
                                         "return [c.width, c.height]"),
                                 [round(44 * scale), round(64 * scale)])

    def touch(self, kind, points):
        self.driver.execute_cdp_cmd("Input.dispatchTouchEvent", {
            "type": kind, "touchPoints": [{"x": x, "y": y, "id": i} for i, (x, y) in enumerate(points)]})

    def test_a_pinch_zooms_about_the_fingers(self):
        self.driver.execute_cdp_cmd("Emulation.setTouchEmulationEnabled", {"enabled": True, "maxTouchPoints": 5})
        self.at(1366, 641)
        # the scene's point between the fingers: the middle of the fixed lot's ③ button
        x, y = self.js(f"const r = {scene_checks.CONTROL.format('Command7')}.getBoundingClientRect();"
                       "return [r.left + r.width / 2, r.top + r.height / 2]")
        self.touch("touchStart", [(x - 50, y), (x + 50, y)])
        for step in range(1, 11):  # the fingers spread from 100 to 300 px apart
            self.touch("touchMove", [(x - 50 - 10 * step, y), (x + 50 + 10 * step, y)])
        self.touch("touchEnd", [])
        self.assertAlmostEqual(self.main_scale(), 3, delta=0.01)
        # the button is still between the fingers, and a tap there finds it
        after = self.js(f"const r = {scene_checks.CONTROL.format('Command7')}.getBoundingClientRect();"
                        "return [r.left + r.width / 2, r.top + r.height / 2]")
        self.assertAlmostEqual(after[0], x, delta=2)
        self.assertAlmostEqual(after[1], y, delta=2)
        # pinched in further than the largest zoom, it stops there; pinched out, back to the fill
        self.touch("touchStart", [(x - 20, y), (x + 20, y)])
        self.touch("touchMove", [(x - 200, y), (x + 200, y)])
        self.touch("touchEnd", [])
        self.assertAlmostEqual(self.main_scale(), 5, delta=0.01)
        self.touch("touchStart", [(x - 300, y), (x + 300, y)])
        self.touch("touchMove", [(x - 10, y), (x + 10, y)])
        self.touch("touchEnd", [])
        self.assertEqual(self.main_scale(), 1)
        self.assertEqual(self.scrolls(), [0, 0])


if __name__ == "__main__":
    unittest.main(verbosity=2)
