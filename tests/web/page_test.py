# SPDX-FileCopyrightText: 2026 The parking-experiment authors
# SPDX-License-Identifier: MIT
"""The one-file page in a real headless Chromium, opened from file:// with the network off.

Environment: PARKING_PAGE (the HTML file), optionally PARKING_DESKTOP_RENDERER (the desktop
build's render_screenshot) for the comparison with the desktop window.
"""

import os
import subprocess
import sys
import tempfile
import time
import unittest

sys.path.insert(0, os.path.dirname(__file__))
import browser  # noqa: E402
import page_ready  # noqa: E402
from selenium.webdriver.support.ui import WebDriverWait  # noqa: E402

PAGE = os.path.abspath(os.environ.get("PARKING_PAGE", "build/web/parking-experiment.html"))
RENDERER = os.environ.get("PARKING_DESKTOP_RENDERER", "")
# The window at its own size at the top left, as the desktop draws it, for exact comparisons.
URL = "file://" + PAGE + "?scale=1"

TAB_ORDER = [14, 15, 16, 17, 18, 19, 20, 5, 11, 6, 12, 7, 8, 9, 10, 4, 3, 2, 1, 13, 21]


class PageTest(browser.BrowserTestCase):
    def setUp(self):
        self.browser.open(URL)

    # helpers -------------------------------------------------------------------------------

    def control(self, name, window="Form1"):
        return self.browser.control(name, window)

    def click(self, name, window="Form1"):
        self.browser.click(name, window)

    def caption(self, name):
        """What the control shows; a blank one's name for screen readers is not shown."""
        return self.js("return [...arguments[0].childNodes].filter(n => n.nodeType === 3)"
                       ".map(n => n.data).join('')", self.control(name))

    def visible(self, name):
        return self.js("return getComputedStyle(arguments[0]).visibility === 'visible'",
                       self.control(name))

    def enabled(self, name):
        return self.control(name).is_enabled()

    def faces_shown(self):
        return [k for k in range(1, 7) if self.visible(f"Image1({k})")]

    def focused(self):
        return self.js("const e = document.activeElement; return e && e.dataset.control || ''")

    def help_lines(self):
        return self.js("return [...document.querySelectorAll('[data-control=Picture1] > div')]"
                       ".map(d => d.textContent)")

    def wait_for(self, condition, timeout=10.0, what="condition"):
        page_ready.wait_for(self, condition, what, timeout, pause=0.02)

    # tests ---------------------------------------------------------------------------------

    def test_start_up_state(self):
        # The caption begins with a space, which a document title drops.
        self.assertEqual(self.driver.title, "簡単なロタミナとシミュレーション　駐車場実験プロジェクト")
        size = self.js("const r = document.querySelector('[data-control=Form1]')"
                       ".getBoundingClientRect(); return [r.width, r.height]")
        self.assertEqual(size, [490, 608])
        names = self.js("return [...document.querySelectorAll('[data-control=Form1] [data-control]')]"
                        ".map(e => e.dataset.control)")
        self.assertEqual(len(names), len(set(names)))
        self.assertEqual(len(names), 155)  # Timer1 and MMControl1 are not drawn
        # The icon is drawn once the window is painted and the page idle.
        WebDriverWait(self.driver, 10).until(lambda d: d.execute_script(
            "return document.querySelector('link[rel=icon]').href").startswith("data:image/png;base64,"))
        self.assertEqual(self.focused(), "Command14")
        self.assertEqual((self.caption("Label11"), self.caption("Label15")), ("0", "0"))
        self.assertEqual((self.enabled("Command4"), self.enabled("Command1"),
                          self.enabled("Command2")), (True, False, True))
        self.assertEqual(self.faces_shown(), [1])
        self.assertFalse(any(self.visible(f"car({i})") for i in range(1, 13)))
        self.assertEqual([self.caption(f"Labme({i})") for i in range(1, 41)], [""] * 40)
        self.assertEqual(self.caption("Lab(0)"), "1")
        self.assertEqual(self.caption("Command5"), "①")
        self.assertEqual(self.caption("Command15"), "")
        # Places and sizes from the window table (twips / 15), buttons and lines alike.
        cases = {
            "Command4": [72, 256, 145, 33],
            "Label1": [128, 0, 233, 25],
            "Image1(6)": [384, 256, 32, 33],
            "car(7)": [336, 472, 22, 32],
            "Line4": [78, 358, 5, 165],  # a 5-px wall, centred on x = 80
            "Line3": [120, 360, 1, 160],  # dotted
        }
        for name, rect in cases.items():
            with self.subTest(control=name):
                self.assertEqual(self.js(
                    "const f = document.querySelector('[data-control=Form1]').getBoundingClientRect();"
                    "const r = arguments[0].getBoundingClientRect();"
                    "return [r.left - f.left, r.top - f.top, r.width, r.height]",
                    self.control(name)), rect)
        self.assertTrue(self.js("return document.fonts.check('bold 20px \"Page Gothic\"', '回数')"))
        self.assertTrue(self.js("return getComputedStyle(arguments[0]).imageRendering === 'pixelated'",
                                self.control("Image1(1)")))

    def test_accessible_names_as_on_the_desktop(self):
        # Hidden controls are left out of the accessibility tree, as on the desktop; labels are
        # read as their text.
        self.click("Command6")
        self.click("Command21")
        cases = [("Command4", "Form1", "サイコロころがる"), ("Command5", "Form1", "①"),
                 ("Command15", "Form1", "駐車位置 1 空き"), ("car(2)", "Form1", "車 2"),
                 ("Image1(1)", "Form1", "サイコロの目 1"), ("Command1", "Form2", "閉じる"),
                 ("Picture1", "Form2", "ヘルプの本文")]
        for name, window, expected in cases:
            with self.subTest(control=name):
                self.assertEqual(self.control(name, window).accessible_name, expected)
        self.click("Command15")
        self.assertEqual(self.control("Command15").accessible_name, "①")
        self.assertIn("1 回目 空き", self.control("Labme(1)").get_attribute("textContent"))
        self.assertEqual(self.control("Command11").get_attribute("aria-description"),
                         "固定するとき：どかし回数を 1 増やす")
        self.assertEqual(self.control("Line3").get_attribute("aria-hidden"), "true")
        # read in the reading order: the command bar first, no lines
        order = self.control("Form1").get_attribute("aria-owns").split()
        self.assertEqual(order[:4], ["Command3", "Label1", "Command21", "Command2"])
        self.assertEqual(len(order), 155 - 17)
        self.assertEqual(self.control("Picture1", "Form2").aria_role, "document")
        self.assertEqual(self.control("Command4").aria_role, "button")

    def test_short_experiment_by_clicks(self):
        self.click("Command4")
        self.assertEqual((self.enabled("Command4"), self.enabled("Command1"),
                          self.enabled("Command2")), (False, True, False))
        seen = set()
        deadline = time.monotonic() + 3
        while len(seen) < 3 and time.monotonic() < deadline:
            seen.update(self.faces_shown())
        self.assertGreaterEqual(len(seen), 3, "the die animates while rolling")
        self.click("Command1")
        face = int(self.caption("Labme(1)"))
        self.assertIn(face, range(1, 7))
        self.assertEqual(self.faces_shown(), [face])
        self.assertEqual((self.enabled("Command4"), self.enabled("Command1"),
                          self.enabled("Command2")), (True, False, True))
        time.sleep(0.1)
        self.assertEqual(self.faces_shown(), [face], "the timer is off after the stop")

        # the fixed bay of that car: in, then out
        self.click(f"Command{4 + face}")
        self.assertTrue(self.visible(f"car({face})"))
        self.click(f"Command{4 + face}")
        self.assertFalse(self.visible(f"car({face})"))

        # a free bay cycles ① → ② → ③, showing its car
        for expected in ("①", "②", "③"):
            self.click("Command15")
            self.assertEqual(self.caption("Command15"), expected)
        self.assertTrue(self.visible("car(7)"))

        # a car of the fixed lot clicked: it leaves, and every free bay starts again at ①
        self.click("Command5")
        self.click("car(1)")
        self.assertFalse(self.visible("car(1)"))
        self.assertEqual(self.caption("Command15"), "③")
        self.click("Command15")
        self.assertEqual(self.caption("Command15"), "①")
        # a car of the free lot clicked blanks its own bay button
        self.click("car(7)")
        self.assertEqual((self.caption("Command15"), self.visible("car(7)")), ("", False))

        for button, label, expected in (("Command11", "Label11", "1"), ("Command11", "Label11", "2"),
                                        ("Command12", "Label11", "1"), ("Command14", "Label15", "1"),
                                        ("Command13", "Label15", "0"), ("Command13", "Label15", "0")):
            self.click(button)
            self.assertEqual(self.caption(label), expected, f"after {button}")

        # Initialize clears the record and the counters
        self.click("Command2")
        self.assertEqual((self.caption("Labme(1)"), self.caption("Label11")), ("", "0"))

    def test_help_window_and_its_reload(self):
        self.click("Command21")
        lines = self.help_lines()
        self.assertEqual(len(lines), 34)
        self.assertEqual(lines[0], "")
        self.assertEqual(lines[1], "　【問　　題】")
        self.assertEqual(lines[29], "　" * 9 + "駐車位置のボタンをクリックすると、①→②→･･･→⑤→⑥→空白 と変わります。")
        self.assertEqual(lines[28], lines[31])
        self.assertEqual(self.focused(), "Command1")
        # every line fits whole: the box grew where the font needs it, with a margin
        self.assertTrue(self.js(
            "const box = document.querySelector('[data-control=Picture1]');"
            "const r = box.getBoundingClientRect();"
            "return [...box.children].every(line => {"
            "  const range = document.createRange(); range.selectNodeContents(line);"
            "  const t = range.getBoundingClientRect();"
            "  return t.right <= r.right && t.bottom <= r.bottom; })"))
        frame = self.driver.find_element("css selector", "[data-window=Form2]")
        self.assertIn("ロタミナの実験＿ヘルプ（設問と操作方法）", frame.text)

        # the main window stays usable; switching back and forth keeps one copy of the text
        self.click("Command11")
        self.assertEqual(self.caption("Label11"), "1")
        self.control("Picture1", "Form2").click()
        self.click("Command21")
        self.assertEqual(len(self.driver.find_elements("css selector", "[data-window=Form2]")), 1)
        self.assertEqual(self.help_lines(), lines)

        # moved by its title bar
        before = frame.location
        self.browser.drag(frame.find_element("css selector", ".titlebar .caption"), 40, 30)
        after = frame.location
        self.assertEqual((after["x"] - before["x"], after["y"] - before["y"]), (40, 30))

        self.click("Command1", "Form2")
        self.assertEqual(self.driver.find_elements("css selector", "[data-window=Form2]"), [])
        self.click("Command21")
        self.assertEqual(self.help_lines(), lines, "loaded again with its full text")
        self.driver.find_element("css selector", "[data-window=Form2] .close").click()
        self.assertEqual(self.driver.find_elements("css selector", "[data-window=Form2]"), [])

    def test_exit_no_keeps_the_run_and_yes_ends_it(self):
        self.click("Command21")
        self.click("Command4")
        self.click("Command3")
        dialog = self.driver.find_element("css selector", "dialog[open]")
        self.assertIn("ロタミナの実験", dialog.text)
        self.assertIn("終了していいですか？", dialog.text)
        answers = dialog.find_elements("css selector", "button")
        self.assertEqual([a.text for a in answers], ["はい", "いいえ"])
        self.assertEqual(self.js("return document.activeElement.textContent"), "はい")
        answers[1].click()
        self.assertEqual(self.driver.find_elements("css selector", "dialog[open]"), [])
        first = self.faces_shown()
        self.wait_for(lambda: self.faces_shown() != first, what="the die still rolling after No")
        self.assertTrue(self.browser.help_open())

        self.click("Command3")
        self.driver.find_element("css selector", "dialog[open] [data-answer='question:yes']").click()
        self.assertEqual(self.driver.find_elements("css selector", "[data-window]"), [])
        notice = self.driver.find_element("css selector", "[data-control=ended]")
        self.assertIn("終了しました", notice.text)
        self.assertEqual(self.js("return document.querySelectorAll('dialog').length"), 0)
        # no handler runs any more, not even one the shell forwards
        self.js("Module.clicked('Command21')")
        self.assertFalse(self.browser.help_open())
        notice.find_element("css selector", "button").click()
        self.wait_for(lambda: self.js(page_ready.BUILT), what="a new run after reloading")

    def test_keyboard_tab_order_space_and_enter(self):
        # The first button takes the focus once the window is painted and the page idle; a Tab
        # before that starts from the page itself.
        self.wait_for(lambda: self.focused() == "Command14", what="the first button's focus")
        visited = [self.focused()]
        for _ in TAB_ORDER[1:]:
            self.browser.press("Tab")
            visited.append(self.focused())
        expected = [f"Command{n}" for n in TAB_ORDER if n != 1]  # Command1 is disabled
        self.assertEqual(visited[:len(expected)], expected)

        while self.focused() != "Command15":
            self.browser.press("Tab")
        self.browser.press(" ")
        self.assertEqual(self.caption("Command15"), "①")
        self.browser.press("Enter")
        self.assertEqual(self.caption("Command15"), "②")

        # a button that goes disabled under the focus hands it to the one pressed next
        while self.focused() != "Command4":
            self.browser.press("Tab")
        self.browser.press(" ")
        self.assertFalse(self.enabled("Command4"))
        self.assertEqual(self.focused(), "Command1")
        self.browser.press(" ")
        self.assertEqual(self.focused(), "Command4")

    def test_cues_play_through_web_audio(self):
        self.assertEqual(self.browser.cues(), [])
        self.click("Command2")
        self.click("Command21")
        self.click("Command1", "Form2")
        self.click("Command3")
        self.driver.find_element("css selector", "[data-answer='question:no']").click()
        self.wait_for(lambda: len(self.browser.cues()) == 3, what="three cues started")
        durations = [round(c["duration"], 1) for c in self.browser.cues()]
        self.assertEqual(durations, [0.6, 0.6, 0.8])
        # each cue cut off the one before it
        self.assertEqual(self.browser.stopped(), 2)

    def test_each_cue_file_is_decoded_once(self):
        # Both are decoded once the window is up, before any press.
        self.wait_for(lambda: self.browser.decoded() == 2, what="the two cue files decoded")
        for _ in range(3):
            self.click("Command2")
        self.click("Command21")
        self.click("Command1", "Form2")
        for _ in range(2):
            self.click("Command3")
            self.driver.find_element("css selector", "[data-answer='question:no']").click()
        self.wait_for(lambda: len(self.browser.cues()) == 6, what="six cues started")
        self.assertEqual([round(c["duration"], 1) for c in self.browser.cues()],
                         [0.6, 0.6, 0.6, 0.6, 0.8, 0.8])
        self.assertEqual(self.browser.decoded(), 2)

    def test_a_run_time_error_reaches_the_handler_boundary(self):
        # 32767 clicks bring the fixed lot's counter to its limit; one more overflows.
        self.js("const b = document.querySelector('[data-control=Command11]');"
                "for (let i = 0; i < 32767; ++i) b.click();")
        self.assertEqual(self.caption("Label11"), "32767")
        self.driver.get_log("browser")
        self.click("Command11")
        dialog = self.driver.find_element("css selector", "dialog[open]")
        self.assertIn("数がいちばん大きい 32767 になっているので、これ以上増やせません。", dialog.text)
        self.assertIn("実験はこのまま続けられます。", dialog.text)
        # the handler and the developer's detail go to the console
        self.assertTrue(any("Command11_Click: オーバーフローしました。" in entry["message"]
                            for entry in self.driver.get_log("browser")))
        self.assertEqual(self.caption("Label11"), "32767")
        dialog.find_element("css selector", "button").click()
        self.click("Command12")
        self.assertEqual(self.caption("Label11"), "32766", "the run goes on")

    def test_nothing_is_fetched(self):
        self.assertEqual(self.browser.requests(), [URL])

    def test_the_same_from_a_static_web_server(self):
        with browser.StaticServer(os.path.dirname(PAGE)) as url:
            self.browser.open(url + "/" + os.path.basename(PAGE), online=True)
            self.assertEqual(self.caption("Label11"), "0")
            self.assertEqual(self.browser.requests(), [url + "/" + os.path.basename(PAGE)])

    @unittest.skipUnless(RENDERER and os.path.exists(RENDERER),
                         "no desktop build to render the window with")
    def test_pictures_and_layout_match_the_desktop_window(self):
        with tempfile.TemporaryDirectory() as folder:
            desktop_png = os.path.join(folder, "desktop.png")
            subprocess.run([RENDERER, desktop_png], check=True, cwd=os.path.dirname(RENDERER),
                           env=dict(os.environ, QT_QPA_PLATFORM="offscreen"),
                           stdout=subprocess.DEVNULL, stderr=subprocess.DEVNULL)
            desktop = browser.read_png(desktop_png)
        page = browser.decode_png(self.control("Form1").screenshot_as_png)
        self.assertEqual((page.width, page.height), (desktop.width, desktop.height))

        def region(name):
            return self.js(
                "const f = document.querySelector('[data-control=Form1]').getBoundingClientRect();"
                "const r = arguments[0].getBoundingClientRect();"
                "return [r.left - f.left, r.top - f.top, r.width, r.height]", self.control(name))

        # pictures and lines: pixel for pixel (Line1 runs under the top row of buttons)
        for name in ["Image1(1)", "Line2", "Line3", "Line4", "Line5", "Line6", "Line7", "Line8",
                     "Line9", "Line10", "Line11", "Line12", "Line13", "Line14", "Line16"]:
            with self.subTest(control=name):
                x, y, w, h = region(name)
                self.assertEqual(page.crop(x, y, w, h), desktop.crop(x, y, w, h))
        # bordered labels: the frame on the same pixels
        for name in ["Label1", "Label2", "Lab(0)", "Labme(40)", "Label11", "Label15"]:
            with self.subTest(control=name):
                x, y, w, h = region(name)
                self.assertEqual(page.crop(x, y, w, 1), desktop.crop(x, y, w, 1))
                self.assertEqual(page.crop(x, y + h - 1, w, 1), desktop.crop(x, y + h - 1, w, 1))
                self.assertEqual(page.crop(x, y, 1, h), desktop.crop(x, y, 1, h))
        # every caption's text in the same place, within what two fonts allow
        names = self.js("return [...document.querySelectorAll('[data-control=Form1] > *')]"
                        ".filter(e => !e.disabled && [...e.childNodes].some("
                        "n => n.nodeType === 3 && n.data.trim())).map(e => e.dataset.control)")
        self.assertGreater(len(names), 60)
        for name in names:
            with self.subTest(control=name):
                x, y, w, h = region(name)
                here, there = page.ink_box(x + 3, y + 3, w - 6, h - 6), desktop.ink_box(x + 3, y + 3, w - 6, h - 6)
                self.assertIsNotNone(here)
                self.assertIsNotNone(there)
                # left-aligned text starts at the same place; centred text has the same centre
                if self.js("return getComputedStyle(arguments[0]).textAlign", self.control(name)) == "center":
                    self.assertLessEqual(abs((here[0] + here[2]) - (there[0] + there[2])) / 2, 3, (here, there))
                else:
                    self.assertLessEqual(abs(here[0] - there[0]), 3, (here, there))
                self.assertLessEqual(abs((here[1] + here[3]) - (there[1] + there[3])) / 2, 3, (here, there))
        # the rest differs by the glyphs of the two fonts and the buttons' look
        differing = page.differing_pixels(desktop, tolerance=48)
        print(f"\npixels differing from the desktop window: {differing / (page.width * page.height):.1%}",
              file=sys.stderr)


class SilentBrowserTest(unittest.TestCase):
    """A browser without Web Audio: the cues stay silent and everything else works."""

    def test_commands_work_without_web_audio(self):
        silent = browser.Browser(without_audio=True)
        try:
            silent.open("file://" + PAGE)
            silent.click("Command2")
            silent.click("Command21")
            self.assertTrue(silent.help_open())
            silent.click("Command3")
            silent.driver.find_element("css selector", "[data-answer='question:no']").click()
            silent.click("Command11")
            self.assertEqual(silent.control("Label11").text, "1")
            severe = [e for e in silent.driver.get_log("browser") if e["level"] == "SEVERE"]
            self.assertEqual(severe, [])
        finally:
            silent.quit()


if __name__ == "__main__":
    unittest.main(verbosity=2)
