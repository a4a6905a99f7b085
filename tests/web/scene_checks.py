# SPDX-FileCopyrightText: 2026 The parking-experiment authors
# SPDX-License-Identifier: MIT
"""Checks of the page's scene that any engine can run through a WebDriver: it fills the screen,
stays crisp at every scale, zooms by the keys and the ＋ and − controls and pans, keeps the
focus in view, has the design's colours in every engine and the projector's on request, and a
focus ring a class can see. A test case mixes in SceneChecks and provides

    js(script)              runs a script in the page and returns its value (no arguments)
    set_viewport(w, h)      makes the page's viewport w × h CSS px; False where the engine's
                            window cannot be made that small
    open_page(query="")     opens the page (with the query, such as "?scale=1.5") with a fresh
                            experiment and a fresh view, and waits until it is built
    screenshot()            the viewport as a browser.Image, in device pixels
    press(key, ctrl=False)  a key pressed and released as the keyboard does it ("Tab",
                            "ArrowDown", "=", "-", "0"), with Ctrl held if asked
    reload_page()           the page loaded again, keeping what the browser stored
"""

import time

from screen_checks import BOX, RECT, ROW_TOP_AND_SCENE_BOTTOM_AT_THE_END

# The main window is 490 × 608 CSS px at 1:1 (7350 × 9120 twips).
MAIN = (490, 608)

# The fill scale, worked out by hand: the window with a margin of 8 px all round, and beside
# it, 8 px off, the row of view controls, either under it (32 px high: a scale of
# min((w - 16) / 490, (h - 56) / 608)) or as a column at its right (168 px wide:
# min((w - 192) / 490, (h - 16) / 608)), whichever leaves the window larger; a scale between
# 1 and 1.05 is drawn at 1.
FILL = [
    ("projector", 1920, 1080, 1064 / 608),  # beside: 1.75 (under: 1024 / 608)
    ("laptop", 1366, 641, 1.0),             # beside: 625 / 608 = 1.028, drawn at 1
    ("iPad portrait", 768, 954, 898 / 608),  # under: 1.477 (beside: 576 / 490)
    ("phone", 390, 844, 374 / 490),         # under, its width the limit
]

MAIN_WINDOW = "document.querySelector('[data-window=Form1]')"
CONTROL = "document.querySelector('[data-window=Form1] [data-control=\"{}\"]')"
BAR = "document.querySelector('.page-controls')"
FACE = (239, 239, 239)  # the desktop's light grey
BLACK = (0, 0, 0)
WHITE = (255, 255, 255)


def relative_luminance(rgb):
    def channel(c):
        c /= 255
        return c / 12.92 if c <= 0.03928 else ((c + 0.055) / 1.055) ** 2.4
    r, g, b = (channel(c) for c in rgb)
    return 0.2126 * r + 0.7152 * g + 0.0722 * b


def contrast(a, b):
    la, lb = sorted((relative_luminance(a), relative_luminance(b)), reverse=True)
    return (la + 0.05) / (lb + 0.05)


# Every element that shows text of its own, with its colour and the colour it stands on (the
# nearest opaque background among it and its ancestors), as [name, text, [r, g, b], [r, g, b]].
TEXT_COLOURS = """
const rgb = (value) => { const m = value.match(/[\\d.]+/g).map(Number);
  return { rgb: m.slice(0, 3), alpha: m.length > 3 ? m[3] : 1 }; };
const shown = [...document.querySelectorAll('[data-window] *, .page-controls *, dialog *')]
  .filter(e => [...e.childNodes].some(n => n.nodeType === 3 && n.data.trim()))
  .filter(e => { const s = getComputedStyle(e);
                 return s.visibility === 'visible' && s.display !== 'none' && !e.closest('.unseen'); });
return shown.map(e => {
  let back = e;
  while (back && rgb(getComputedStyle(back).backgroundColor).alpha === 0) back = back.parentElement;
  const ground = back ? rgb(getComputedStyle(back).backgroundColor).rgb
                      : rgb(getComputedStyle(document.body).backgroundColor).rgb;
  return [e.dataset.control || e.dataset.view || e.className || e.tagName,
          e.textContent.trim().slice(0, 12), rgb(getComputedStyle(e).color).rgb, ground];
});
"""


class SceneChecks:
    def rect(self, script):
        return self.js(f"return {RECT}({script})")

    def main_scale(self):
        left, _, right, _ = self.rect(MAIN_WINDOW)
        return (right - left) / MAIN[0]

    def at(self, width, height, query=""):
        if not self.set_viewport(width, height):
            self.skipTest(f"the window cannot be made {width} × {height}")
        self.open_page(query)
        self.assertEqual(self.js("return [innerWidth, innerHeight]"), [width, height])

    def scrolls(self):
        return self.js("const e = document.documentElement;"
                       "return [e.scrollWidth - e.clientWidth, e.scrollHeight - e.clientHeight]")

    def click_control(self, name):
        self.js(f"{CONTROL.format(name)}.click()")

    def blur(self):
        self.js("document.activeElement && document.activeElement.blur()")

    def painted(self, timeout=10.0):
        """Returns once the page has drawn a frame after what it was last asked to do: the
        callback of the frame after the next runs only when the next has been drawn."""
        self.js("window.__painted = false;"
                "requestAnimationFrame(() => requestAnimationFrame(() => { window.__painted = true; }))")
        deadline = time.monotonic() + timeout
        while not self.js("return window.__painted"):
            self.assertLess(time.monotonic(), deadline, "no frame drawn")
            time.sleep(0.02)

    # the fill -------------------------------------------------------------------------------

    def test_the_scene_fills_the_screen(self):
        for name, width, height, scale in FILL:
            with self.subTest(screen=name):
                if not self.set_viewport(width, height):
                    continue  # this engine's window cannot be made so small
                self.open_page()
                main = self.rect(MAIN_WINDOW)
                bar = self.rect(BAR)
                self.assertAlmostEqual(self.main_scale(), scale, delta=0.002)
                self.assertAlmostEqual(main[3] - main[1], MAIN[1] * scale, delta=0.02)
                # the window and the row of controls whole on the screen, apart, the margin
                # kept, nothing scrolled
                for box in (main, bar):
                    self.assertGreaterEqual(min(box[0], box[1]), 8 - 0.5)
                    self.assertLessEqual(box[2], width - 8 + 0.5)
                    self.assertLessEqual(box[3], height - 8 + 0.5)
                self.assertTrue(bar[0] >= main[2] or bar[1] >= main[3], "the row covers the window")
                self.assertEqual(self.scrolls(), [0, 0])
                # the two centred together on the screen, where the margin leaves room
                both = [min(main[0], bar[0]), min(main[1], bar[1]), max(main[2], bar[2]), max(main[3], bar[3])]
                for lo, hi, length in ((both[0], both[2], width), (both[1], both[3], height)):
                    if lo > 8.5:
                        self.assertAlmostEqual(lo + hi, length, delta=2)
                # the window takes its clicks where it is drawn
                self.assertEqual(self.js(
                    f"const r = {BOX}({CONTROL.format('Command5')});"
                    "return document.elementFromPoint(r.left + r.width / 2, r.top + r.height / 2)"
                    ".dataset.control"), "Command5")

    def test_a_fixed_scale_draws_the_window_at_the_top_left(self):
        for query, scale in (("?scale=1", 1.0), ("?scale=1.5", 1.5), ("?scale=0.5", 0.5)):
            with self.subTest(query=query):
                self.at(1920, 1080, query)
                left, top, right, bottom = self.rect(MAIN_WINDOW)
                self.assertAlmostEqual(left, 8, delta=0.01)
                self.assertAlmostEqual(top, 8, delta=0.01)
                self.assertAlmostEqual(right - left, MAIN[0] * scale, delta=0.02)
                self.assertAlmostEqual(bottom - top, MAIN[1] * scale, delta=0.02)

    # crispness ------------------------------------------------------------------------------

    def ink_runs(self, pixels):
        """The runs of black along a line of pixels, as (start, length); and the pixels that
        are neither black nor the face or white on either side of it."""
        runs, blurred, start = [], [], None
        for i, p in enumerate(pixels + [FACE]):
            if p == BLACK and start is None:
                start = i
            if p != BLACK and start is not None:
                runs.append((start, i - start))
                start = None
            if p not in (FACE, BLACK, WHITE):
                blurred.append((i, p))
        return runs, blurred

    def assert_crisp(self, scale, ratio):
        """The rule under the die row (1 px), the wall of the fixed lot (5 px) and the border of
        a counter: only black between the face and the counter's white, no pixel of a blend,
        each as thick as its width at that scale, to a whole device pixel."""
        image = self.screenshot()
        left, top, _, _ = self.rect(MAIN_WINDOW)

        def device(x, y):
            return round((left + x * scale) * ratio), round((top + y * scale) * ratio)

        cases = [
            # (what, design x, y of the cross-section's start, its length, across x?, width)
            ("Line7, 1 px", 240, 290, 12, False, 1),
            ("Line4, 5 px", 76, 400, 12, True, 5),       # x 78 to 83
            ("Label11's left border", 140, 340, 10, True, 1),  # at x 144, white inside
        ]
        for what, x, y, length, across_x, width in cases:
            with self.subTest(line=what, scale=scale, ratio=ratio):
                x0, y0 = device(x, y)
                n = round(length * scale * ratio)
                if across_x:
                    pixels = [image.rows[y0][x0 + i] for i in range(n)]
                else:
                    pixels = [image.rows[y0 + i][x0] for i in range(n)]
                runs, blurred = self.ink_runs(pixels)
                self.assertEqual(blurred, [], f"{what}: blended pixels")
                self.assertEqual(len(runs), 1, f"{what}: {pixels}")
                thickness = runs[0][1]
                self.assertGreaterEqual(thickness, max(1, int(width * scale * ratio) - 1))
                self.assertLessEqual(thickness, int(width * scale * ratio + 0.999))

    def test_lines_stay_crisp_when_scaled(self):
        ratio = None
        for scale in (1.5, 1.7):
            self.at(1920, 1080, f"?scale={scale}")
            ratio = self.js("return devicePixelRatio")
            self.assert_crisp(scale, ratio)
            # the pictures drawn at the resolution they have on the screen
            self.click_control("Command5")
            self.assertEqual(self.js(f"const c = {CONTROL.format('car(1)')}; return [c.width, c.height]"),
                             [round(22 * scale * ratio), round(32 * scale * ratio)])

    # the page's own zoom -------------------------------------------------------------------

    def click_view(self, view):
        self.js(f"document.querySelector('[data-view={view}]').click()")

    def test_zoom_by_keys_and_buttons_then_pan_to_every_control(self):
        self.at(1366, 641)  # the fill scale is 1 here
        self.assertEqual(self.main_scale(), 1)
        # the steps: 1, 1.25, 1.5, 2, 2.5, 3, 4, 5
        for action, expected in (("ctrl =", 1.25), ("ctrl =", 1.5), ("ctrl =", 2), ("ctrl -", 1.5),
                                 ("zoomIn", 2), ("zoomIn", 2.5), ("zoomOut", 2), ("ctrl 0", 1),
                                 ("ctrl -", 1), ("zoomIn", 1.25)):
            with self.subTest(action=action, expected=expected):
                if action.startswith("ctrl"):
                    self.press(action.split()[1], ctrl=True)
                else:
                    self.click_view(action)
                self.assertAlmostEqual(self.main_scale(), expected, delta=0.002)
        for _ in range(8):
            self.click_view("zoomIn")
        self.assertAlmostEqual(self.main_scale(), 5, delta=0.002)  # the largest, 5 × the fill
        # larger than the screen: the page scrolls, the row of controls stays on the screen
        width, height = self.scrolls()
        self.assertGreater(width, 490 * 5 - 1366)
        self.assertGreater(height, 608 * 5 - 641)
        bar = self.rect(BAR)
        self.assertTrue(0 <= bar[0] and bar[2] <= 1366 and 0 <= bar[1] and bar[3] <= 641)
        # and scrolled to the end, it covers nothing of the scene's bottom
        row_top, scene_bottom = self.js(ROW_TOP_AND_SCENE_BOTTOM_AT_THE_END)
        self.assertGreaterEqual(row_top, scene_bottom - 0.5)
        # the arrow keys pan it when no control has the focus
        self.blur()
        self.js("scrollTo(0, 0)")
        self.press("ArrowRight")
        self.press("ArrowDown")
        self.press("ArrowDown")
        moved = self.js("return [scrollX, scrollY]")
        self.assertGreater(moved[0], 0)
        self.assertGreater(moved[1], moved[0])
        # every button can be brought onto the screen, whole, and is found where it is drawn
        names = self.js("return [...document.querySelectorAll('[data-window=Form1] button')]"
                        ".map(b => b.dataset.control)")
        self.assertEqual(len(names), 21)
        for name in names:
            with self.subTest(control=name):
                box = self.js(
                    f"const e = {CONTROL.format(name)}; const r = {BOX}(e);"
                    "scrollBy(r.left + r.width / 2 - innerWidth / 2, r.top + r.height / 2 - innerHeight / 2);"
                    f"return {RECT}(e)")
                self.assertTrue(0 <= box[0] and box[2] <= 1366 and 0 <= box[1] and box[3] <= 641, box)
                self.assertEqual(self.js(
                    f"return document.elementFromPoint({(box[0] + box[2]) / 2}, {(box[1] + box[3]) / 2})"
                    ".dataset.control"), name)
        # the zoom is kept: the page opened again shows the scene as large
        self.reload_page()
        self.assertAlmostEqual(self.main_scale(), 5, delta=0.002)
        self.press("0", ctrl=True)
        self.assertEqual(self.main_scale(), 1)
        self.assertEqual(self.scrolls(), [0, 0])

    def test_the_focus_is_kept_in_view(self):
        self.at(1366, 641, "?scale=4")
        self.blur()
        seen = []
        for _ in range(21):
            self.press("Tab")
            name, box, covered = self.js(
                f"const e = document.activeElement; const r = {BOX}(e);"
                "const at = document.elementFromPoint(r.left + r.width / 2, r.top + r.height / 2);"
                "return [e.dataset.control || e.dataset.view || e.className,"
                f"        {RECT}(e), !(at === e || e.contains(at))]")
            seen.append(name)
            if not name.startswith("Command"):
                continue
            with self.subTest(focused=name):
                self.assertTrue(0 <= box[0] and box[2] <= 1366 and 0 <= box[1] and box[3] <= 641, box)
                self.assertFalse(covered)
        self.assertGreaterEqual(len({n for n in seen if n.startswith("Command")}), 15)

    def test_the_help_window_opens_in_view_on_a_zoomed_scene(self):
        self.at(1366, 641)
        for _ in range(5):
            self.click_view("zoomIn")  # 1.25, 1.5, 2, 2.5, 3
        self.assertAlmostEqual(self.main_scale(), 3, delta=0.002)
        self.js("scrollTo(600, 500)")
        self.click_control("Command21")
        frame = self.rect("document.querySelector('[data-window=Form2]')")
        self.assertTrue(0 <= frame[0] and frame[2] <= 1366 and 0 <= frame[1] and frame[3] <= 641, frame)
        # its close button is found where it is drawn
        close = self.rect("document.querySelector('[data-window=Form2] [data-control=Command1]')")
        self.assertEqual(self.js(
            f"const e = document.elementFromPoint({(close[0] + close[2]) / 2}, {(close[1] + close[3]) / 2});"
            "return e && e.dataset.control"), "Command1")

    # colours -------------------------------------------------------------------------------

    def backgrounds(self):
        return self.js(
            "const back = e => getComputedStyle(e).backgroundColor;"
            f"return [back({MAIN_WINDOW}), back({CONTROL.format('Command4')}),"
            f"        back({CONTROL.format('Label12')}), back({CONTROL.format('Labme(1)')})]")

    def test_the_face_is_the_designs_grey_in_every_engine(self):
        self.at(1366, 641)
        self.assertEqual(self.backgrounds(),
                         ["rgb(239, 239, 239)", "rgb(239, 239, 239)", "rgb(239, 239, 239)",
                          "rgb(255, 255, 255)"])
        # and so it is drawn: the face between the record and the die row
        left, top, _, _ = self.rect(MAIN_WINDOW)
        image = self.screenshot()
        ratio = self.js("return devicePixelRatio")
        self.assertEqual(image.rows[round((top + 250) * ratio)][round((left + 20) * ratio)], FACE)
        self.assertEqual(self.js(f"return getComputedStyle({CONTROL.format('Label18')}).color"),
                         "rgb(255, 0, 0)")

    def test_projector_colours_give_every_text_its_contrast(self):
        self.at(1366, 641)
        default_lines = self.js(f"return getComputedStyle({CONTROL.format('Line7')}).borderTopColor")
        self.at(1366, 641, "?colorProfile=projector")
        self.click_control("Command5")  # a car to see
        self.click_control("Command21")  # the help window's texts too
        self.assertEqual(self.backgrounds()[:3], ["rgb(255, 255, 255)"] * 3)
        texts = self.js(TEXT_COLOURS)
        self.assertGreater(len(texts), 100)
        names = {name for name, *_ in texts}
        for expected in ("Label18", "Label19", "Lab(0)", "Command4", "Command1", "Label13",
                         "zoomIn", "projector", "companion-link"):
            self.assertIn(expected, names)
        for name, text, colour, ground in texts:
            with self.subTest(element=name, text=text):
                self.assertGreaterEqual(contrast(colour, ground), 4.5, f"{colour} on {ground}")
        heading = dict((n, c) for n, _, c, _ in texts)["Label18"]
        self.assertGreater(heading[0], 100)  # still red
        self.assertEqual(heading[1:], [0, 0])
        # the lines as they were
        self.assertEqual(self.js(f"return getComputedStyle({CONTROL.format('Line7')}).borderTopColor"),
                         default_lines)
        # the control outside the window switches back to the design's colours
        self.js("document.querySelector('[data-window=Form2] [data-control=Command1]').click()")
        self.assertEqual(self.js("return document.querySelector('[data-view=projector]')"
                                 ".getAttribute('aria-pressed')"), "true")
        self.click_view("projector")
        self.assertEqual(self.backgrounds()[0], "rgb(239, 239, 239)")
        self.assertEqual(self.js(f"return getComputedStyle({CONTROL.format('Label18')}).color"),
                         "rgb(255, 0, 0)")

    def test_the_focus_ring_is_seen(self):
        self.at(1366, 641, "?scale=1")
        # The page gives its first button the focus once painted and idle: that comes first,
        # not between the two screenshots.
        deadline = time.monotonic() + 10
        while self.js("return document.activeElement.dataset.control") != "Command14":
            self.assertLess(time.monotonic(), deadline, "the first button never had the focus")
            time.sleep(0.02)
        self.blur()
        self.painted()
        before = self.screenshot()
        self.press("Tab")  # from the page to a button, as the keyboard moves the focus
        name = self.js("return document.activeElement.dataset.control")
        self.assertRegex(name, r"^Command\d+$")
        style = self.js("const s = getComputedStyle(document.activeElement);"
                        "return [s.outlineStyle, parseFloat(s.outlineWidth)]")
        self.assertEqual(style[0], "solid")
        self.assertGreaterEqual(style[1], 2)
        self.painted()
        after = self.screenshot()
        ratio = self.js("return devicePixelRatio")
        left, top, right, bottom = [round(v * ratio) for v in self.rect(CONTROL.format(name))]
        # across the button's middle, from its left edge inwards: the ring is a run of changed
        # pixels at least 2 CSS px wide, each at least 3 : 1 against what was there
        y = (top + bottom) // 2
        changed = [x for x in range(left, left + (right - left) // 3)
                   if after.rows[y][x] != before.rows[y][x]]
        self.assertGreaterEqual(len(changed), 2 * ratio)
        self.assertEqual(changed, list(range(changed[0], changed[0] + len(changed))), "one band")
        for x in changed:
            self.assertGreaterEqual(contrast(after.rows[y][x], before.rows[y][x]), 3, x)
