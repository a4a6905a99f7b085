# SPDX-FileCopyrightText: 2026 The parking-experiment authors
# SPDX-License-Identifier: MIT
"""The page as it starts. Its main window is in the page before the program runs and looks
then as the program shows it. Real taps on サイコロころがる from the start of navigation on, at
full speed and with the CPU slowed 4 times (a low-end Chromebook): no tap that comes once the
main window is drawn is lost; the first of them starts the die at the latest, once, and the
next tap on サイコロ止まる stops it with one face in the record. Headless Chromium.

Environment: PARKING_PAGE (the HTML file).
"""

import os
import re
import sys
import tempfile
import time
import unittest

sys.path.insert(0, os.path.dirname(__file__))
import browser  # noqa: E402
import taps  # noqa: E402

PAGE = os.path.abspath(os.environ.get("PARKING_PAGE", "build/web/parking-experiment.html"))
URL = "file://" + PAGE

CENTRES = """
const centre = (name) => {
  const r = document.querySelector(`[data-window=Form1] [data-control="${name}"]`).getBoundingClientRect();
  return [r.left + r.width / 2, r.top + r.height / 2];
};
return [centre("Command4"), centre("Command1")];
"""

STATE = """
const control = (name) => document.querySelector(`[data-window=Form1] [data-control="${name}"]`);
// A cell's own text, without the name a blank cell is read by.
const text = (node) => [...node.childNodes].filter(n => n.nodeType === 3).map(n => n.data).join("");
const faces = [...Array(40).keys()].map(i => text(control(`Labme(${i + 1})`)));
return {faces: faces.filter(f => f !== ""), rollOn: !control("Command4").disabled,
        stopOn: !control("Command1").disabled};
"""


class TapsWhileStarting(unittest.TestCase):
    @classmethod
    def setUpClass(cls):
        cls.browser = browser.Browser(page_load_strategy="none")
        cls.driver = cls.browser.driver
        cls.driver.execute_cdp_cmd("Page.addScriptToEvaluateOnNewDocument", {"source": taps.PROBE})
        cls.driver.get(URL)
        cls.browser.wait_until_built()
        cls.roll, cls.stop = cls.driver.execute_script(CENTRES)

    @classmethod
    def tearDownClass(cls):
        cls.browser.quit()

    def start_tapping(self, rate):
        self.driver.execute_cdp_cmd("Storage.clearDataForOrigin",
                                    {"origin": "file://", "storageTypes": "local_storage"})
        self.driver.execute_cdp_cmd("Emulation.setCPUThrottlingRate", {"rate": rate})
        try:
            self.driver.get("about:blank")
            return taps.tap_while_loading(self.driver, URL, self.roll)
        finally:
            self.driver.execute_cdp_cmd("Emulation.setCPUThrottlingRate", {"rate": 1})

    def test_no_tap_on_the_drawn_window_is_lost(self):
        for rate in (1, 4):
            with self.subTest(cpu_slowed=rate):
                result = self.start_tapping(rate)
                # The first tap pressed once the window was drawn; the die may have started
                # before, from a tap on the window as it was being drawn.
                first_after_paint = min([t for t, on_button in result["taps"]
                                         if on_button and t >= result["painted"]],
                                        default=result["painted"])
                self.assertLessEqual(result["acting"], first_after_paint,
                                     f"taps after the window was drawn at {result['painted']:.0f} ms "
                                     f"did nothing until {result['acting']:.0f} ms")
                self.browser.wait_until_built()
                # Started once; the taps that came while it rolled hit a disabled button.
                self.assertEqual(self.driver.execute_script(STATE),
                                 {"faces": [], "rollOn": False, "stopOn": True})
                taps.tap(self.driver, self.stop)
                state = self.driver.execute_script(STATE)
                self.assertEqual(len(state["faces"]), 1)
                self.assertIn(state["faces"][0], list("123456"))
                self.assertEqual((state["rollOn"], state["stopOn"]), (True, False))


class WindowBeforeTheProgram(browser.BrowserTestCase):
    def window_picture(self, url):
        self.driver.get(url)
        self.driver.execute_async_script(
            "const done = arguments[0]; document.fonts.ready.then(() => requestAnimationFrame("
            "() => setTimeout(done, 0)))")
        return self.unfocused_picture()

    def unfocused_picture(self):
        # The program puts the focus on its first button once the window is painted.
        self.js("document.activeElement && document.activeElement.blur()")
        self.driver.execute_async_script(
            "const done = arguments[0]; requestAnimationFrame(() => requestAnimationFrame(done))")
        return browser.decode_png(self.browser.control("Form1").screenshot_as_png)

    def test_the_window_looks_the_same_before_the_program_runs(self):
        with open(PAGE, encoding="utf-8") as f:
            page = f.read()
        # The page without its program: the window as the page holds it, and what the shell
        # draws into it, and nothing the program does.
        # (The program is the script that holds the WebAssembly module; the page carries other
        # scripts, and the companion, after it.)
        programs = [p for p in re.finditer(r"<script>\n(.*?)</script>", page, flags=re.S)
                    if "data:application/octet-stream;base64," in p.group(1)]
        self.assertEqual(len(programs), 1)
        without = page[:programs[-1].start()] + page[programs[-1].end():]
        self.assertLess(len(without), len(page) * 0.6)  # the program is much of the page
        with tempfile.TemporaryDirectory() as folder:
            frozen = os.path.join(folder, "frozen.html")
            with open(frozen, "w", encoding="utf-8") as f:
                f.write(without)
            before = self.window_picture("file://" + frozen)
            self.assertTrue(self.js("return !!document.querySelector('[data-window=Form1][aria-busy]')"))
        self.browser.open(URL)
        # The program's work after the first paint, which ends its visible part by giving the
        # first button the focus: taken away before the picture, not given during it.
        deadline = time.monotonic() + 10
        while self.js("return document.activeElement.dataset.control") != "Command14":
            self.assertLess(time.monotonic(), deadline, "the first button never had the focus")
            time.sleep(0.02)
        running = self.unfocused_picture()
        self.assertEqual((before.width, before.height), (running.width, running.height))
        # The whole window the same to the pixel, every caption where it stays: the shell places
        # them by their glyphs' ink before the program runs. (A button's rounded corners may be
        # smoothed a level or two apart.)
        self.assertEqual(before.differing_pixels(running, 2), 0)


if __name__ == "__main__":
    unittest.main()
