# SPDX-FileCopyrightText: 2026 The parking-experiment authors
# SPDX-License-Identifier: MIT
"""Checks of the page on a classroom's screens that any engine can run through a WebDriver:
the fit, the help window in reach, the touch styles and the target sizes, the pictures'
resolution. A test case mixes in ScreenChecks and provides

    js(script)              runs a script in the page and returns its value (no arguments)
    set_viewport(w, h)      makes the page's viewport w × h CSS px; False where the engine's
                            window cannot be made that small
    open_page()             opens the page with a fresh experiment and waits until it is built
"""

import time

# The main window is 490 × 608 CSS px at 1:1 (7350 × 9120 twips).
MAIN = (490, 608)

# Viewports in CSS px, the main window's scale there worked out by hand, and where the help
# window goes: beside it (no overlap) or over it (a strip left uncovered). The scale: a margin
# of 8 px, and 8 px off the window the row of view controls, under it (32 px high: the scale
# min((w - 16) / 490, (h - 56) / 608)) or as a column at its right (168 px wide:
# min((w - 192) / 490, (h - 16) / 608)), whichever is larger; between 1 and 1.05 it is 1.
# The help window goes beside where 490 + 8 + 668 + 8 + 168 fit into the width at that scale.
SCREENS = [
    ("laptop", 1366, 641, 1.0, "beside"),
    ("Chromebook", 1280, 667, 651 / 608, "over"),
    ("iPad landscape", 1024, 704, 688 / 608, "over"),
    ("iPad portrait", 768, 954, 898 / 608, "over"),
    ("phone", 390, 844, 374 / 490, "over"),
    # the narrowest window some engines allow: scaled to fit its width
    ("narrow window", 447, 844, 431 / 490, "over"),
]

# Where an element is on the screen. WebKit gives the box of an element in a zoomed window in
# the page's coordinates divided by the zoom, less the scroll (the page scales its windows by
# CSS zoom); the other engines give the screen's.
BOX = """((e) => {
  if (window.__zoomDividesBoxes === undefined) {
    const probe = document.createElement('div');
    probe.style.cssText = 'position:absolute;width:10px;height:10px;zoom:2;visibility:hidden';
    document.documentElement.append(probe);
    window.__zoomDividesBoxes = probe.getBoundingClientRect().width < 15;
    probe.remove();
  }
  const r = e.getBoundingClientRect();
  let z = 1;
  if (window.__zoomDividesBoxes)
    for (let a = e; a; a = a.parentElement) z *= parseFloat(getComputedStyle(a).zoom) || 1;
  const x = (v) => (v + scrollX) * z - scrollX, y = (v) => (v + scrollY) * z - scrollY;
  return { left: x(r.left), top: y(r.top), right: x(r.right), bottom: y(r.bottom),
           width: r.width * z, height: r.height * z };
})"""
RECT = f"(e => {{ const r = {BOX}(e); return [r.left, r.top, r.right, r.bottom]; }})"
CONTROL = "document.querySelector('[data-window=Form1] [data-control=\"{}\"]')"
# On a scene larger than the screen, scrolled to the page's bottom left end: the top of the row
# of controls (which stays over the screen's corner) and the bottom of the main window.
ROW_TOP_AND_SCENE_BOTTOM_AT_THE_END = (
    "scrollTo(0, document.documentElement.scrollHeight);"
    f"return [{RECT}(document.querySelector('.page-controls'))[1],"
    f" {RECT}(document.querySelector('body > [data-window=Form1]'))[3]]")


class ScreenChecks:
    screens = SCREENS

    def rect(self, selector_script):
        return self.js(f"return {RECT}({selector_script})")

    def click_control(self, name):
        self.js(f"{CONTROL.format(name)}.click()")

    def at_each_screen(self, check):
        """Runs check(width, height, scale, placement) on a fresh page at each screen."""
        for name, width, height, scale, placement in self.screens:
            with self.subTest(screen=name):
                if not self.set_viewport(width, height):
                    self.skipTest(f"the window cannot be made {width} × {height}")
                self.open_page()
                self.assertEqual(self.js("return [document.documentElement.clientWidth,"
                                         " document.documentElement.clientHeight]"), [width, height])
                check(width, height, scale, placement)

    def assert_nothing_scrolls(self):
        self.assertEqual(self.js("const e = document.documentElement;"
                                 "return [e.scrollWidth - e.clientWidth, e.scrollHeight - e.clientHeight]"),
                         [0, 0])

    def test_the_main_window_fits_every_screen(self):
        def check(width, height, scale, _):
            left, top, right, bottom = self.rect("document.querySelector('[data-window=Form1]')")
            self.assertAlmostEqual(right - left, MAIN[0] * scale, delta=0.02)
            self.assertAlmostEqual(bottom - top, MAIN[1] * scale, delta=0.02)
            self.assertGreaterEqual(min(left, top), 8 - 0.5)
            self.assertLessEqual(right, width - 8 + 0.5)
            self.assertLessEqual(bottom, height - 8 + 0.5)
            self.assert_nothing_scrolls()
            self.assertLessEqual(self.rect(CONTROL.format("Label17"))[3], height)
            # the engine finds each button where it is drawn
            for button in ("Command5", "Command14", "Command2"):
                self.assertEqual(self.js(
                    f"const r = {BOX}({CONTROL.format(button)});"
                    "return document.elementFromPoint(r.left + r.width / 2, r.top + r.height / 2)"
                    ".dataset.control"), button)
        self.at_each_screen(check)

    def test_the_help_window_stays_in_reach(self):
        def check(width, height, _, placement):
            self.click_control("Command21")
            frame_script = "document.querySelector('[data-window=Form2]')"
            main = self.rect("document.querySelector('[data-window=Form1]')")
            frame = self.rect(frame_script)
            self.assertGreaterEqual(min(frame[0], frame[1]), 0)
            self.assertLessEqual(frame[2], width)
            self.assertLessEqual(frame[3], height)
            self.assert_nothing_scrolls()
            overlap = frame[0] < main[2] and frame[1] < main[3]
            self.assertEqual(overlap, placement == "over")
            if not overlap:
                return
            self.assertGreaterEqual(max(frame[0] - main[0], frame[1] - main[1]), 24)
            inside_both = [(frame[0] + main[2]) / 2, (frame[1] + main[3]) / 2]
            on_top = ("const e = document.elementFromPoint({}, {});"
                      "return e.closest('[data-window]').dataset.window")
            self.assertEqual(self.js(on_top.format(*inside_both)), "Form2")
            # a press on the uncovered strip, at the left or at the top, brings the main
            # window forward
            if frame[0] - main[0] >= 24:
                strip = [(main[0] + frame[0]) / 2, main[3] - 12]
            else:
                strip = [main[2] - 12, (main[1] + frame[1]) / 2]
            self.assertEqual(self.js(on_top.format(*strip)), "Form1")
            self.js(f"const e = document.elementFromPoint({strip[0]}, {strip[1]});"
                    "e.dispatchEvent(new PointerEvent('pointerdown', {bubbles: true, isPrimary: true}));")
            self.assertEqual(self.js(on_top.format(*inside_both)), "Form1")
        self.at_each_screen(check)

    def test_touch_styles_and_target_sizes(self):
        if not self.set_viewport(1366, 641):
            self.skipTest("the window cannot be made 1366 × 641")
        self.open_page()
        for n in list(range(5, 11)) + list(range(15, 21)):
            self.click_control(f"Command{n}")  # every car in
        self.click_control("Command21")
        touch = self.js(
            "return [...document.querySelectorAll('[data-window] button, [data-window] canvas')]"
            ".map(e => [e.dataset.control || e.className, getComputedStyle(e).touchAction])")
        self.assertGreater(len(touch), 30)
        for name, touch_action in touch:
            with self.subTest(target=name):
                self.assertEqual(touch_action, "manipulation")
        # no text selected by a drag or a long press anywhere in a window
        selection = self.js(
            "return [...document.querySelectorAll('body > [data-window]')]"
            ".map(e => { const s = getComputedStyle(e); return s.userSelect || s.webkitUserSelect; })")
        self.assertEqual(selection, ["none", "none"])
        sizes = dict(self.js(
            "return [...document.querySelectorAll('[data-window] button, a[href], canvas[data-control^=car]')]"
            f".map(e => {{ const r = {BOX}(e); const w = e.closest('[data-window]');"
            "  return [(w ? w.dataset.window + ' ' : '') + (e.dataset.control || e.className),"
            "          [r.width, r.height]]; })"))
        cases = {"Form1 Command12": [25, 25], "Form1 Command13": [25, 25],
                 "Form1 Command3": [57, 25], "Form1 Command21": [57, 25],
                 "Form1 Command1": [145, 33], "Form2 closeBox": [24, 24],
                 "Form2 Command1": [49, 25], "Form1 car(1)": [22, 32], "Form1 car(12)": [22, 32]}
        for name, size in cases.items():
            with self.subTest(target=name):
                self.assertEqual(sizes[name], size)
        self.assertEqual(sizes["companion-link"][1], 24)
        undersized = sorted(n for n, (w, h) in sizes.items() if w < 24 or h < 24)
        self.assertEqual(undersized, sorted(f"Form1 car({i})" for i in range(1, 13)))

    def test_pictures_are_drawn_at_the_screens_resolution(self):
        def check(_, __, scale, ___):
            ratio = self.js("return devicePixelRatio")
            self.click_control("Command5")
            time.sleep(0.05)
            size = self.js(f"const c = {CONTROL.format('car(1)')}; return [c.width, c.height]")
            self.assertEqual(size, [round(22 * scale * ratio), round(32 * scale * ratio)])
        self.at_each_screen(check)
