# SPDX-FileCopyrightText: 2026 The parking-experiment authors
# SPDX-License-Identifier: MIT
"""The page as it starts. Its main window is in the page before the program runs and looks
then as the program shows it. Real taps on サイコロころがる from the start of navigation on, at
full speed and with the CPU slowed 4 times (a low-end Chromebook): no tap that comes once the
main window is drawn is lost; the first of them starts the die at the latest, once, and the
next tap on サイコロ止まる stops it with one face in the record. Every frame painted while the
page starts shows the window where it stays, with its pictures, and its texts only in the page's
own faces. Headless Chromium.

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


# Before the page's scripts: what each frame paints, read once the frame's animation callbacks
# have run and its layout is done (a size observer's callback, which comes just before the
# paint), until the program has run the window.
FRAMES = """
window.__frames = [];
const sizer = document.createElement("div");
sizer.style.cssText = "position:fixed;left:0;top:0;height:1px;visibility:hidden";
let odd = false;
const observer = new ResizeObserver(() => {
  const form = document.querySelector("body > [data-window=Form1]");
  if (!form) return;
  const roll = form.querySelector('[data-control="Command4"]').getBoundingClientRect();
  window.__frames.push({
    time: performance.now(),
    shown: getComputedStyle(form).visibility !== "hidden",
    roll: [roll.left, roll.top, roll.width, roll.height],
    texts: !document.documentElement.classList.contains("placing-captions"),
    // (check() alone says yes for a family the page has no face of)
    faces: [...document.fonts].filter((f) => f.family.replace(/"/g, "") === "Page Gothic"
                                            && f.status === "loaded").length === 2,
    pictures: !form.querySelector("canvas[data-pixels]"),
    running: !form.hasAttribute("aria-busy"),
  });
});
const frame = () => {
  if (!sizer.isConnected && document.documentElement) {
    document.documentElement.append(sizer);
    observer.observe(sizer);
  }
  odd = !odd;
  sizer.style.width = (odd ? 1 : 2) + "px";
  const last = window.__frames[window.__frames.length - 1];
  if (!last || !last.running) requestAnimationFrame(frame);
};
requestAnimationFrame(frame);
"""


class FramesWhileStarting(unittest.TestCase):
    def test_each_frame_shows_the_window_where_it_stays_whole_or_not_at_all(self):
        for rate in (1, 4):
            with self.subTest(cpu_slowed=rate):
                b = browser.Browser(page_load_strategy="none")
                try:
                    b.driver.execute_cdp_cmd("Page.addScriptToEvaluateOnNewDocument", {"source": FRAMES})
                    b.driver.execute_cdp_cmd("Emulation.setCPUThrottlingRate", {"rate": rate})
                    b.driver.get(URL)
                    b.wait_until_built(timeout=20)
                    frames = b.driver.execute_script("return window.__frames")
                    final = b.driver.execute_script(
                        "const r = document.querySelector('[data-window=Form1] [data-control=Command4]')"
                        ".getBoundingClientRect(); return [r.left, r.top, r.width, r.height]")
                finally:
                    b.quit()
                shown = [f for f in frames if f["shown"]]
                self.assertTrue(shown, "no frame showed the window before the program ran it")
                for f in shown:
                    at = f"in the frame at {f['time']:.0f} ms"
                    self.assertEqual([round(v, 1) for v in f["roll"]], [round(v, 1) for v in final],
                                     f"サイコロころがる {at} is not where it stays")
                    self.assertTrue(f["pictures"], f"a picture is missing {at}")
                    self.assertTrue(f["texts"] <= f["faces"], f"texts shown before the faces {at}")
                # The faces are made from their bytes at once: the first frame shows the texts.
                self.assertTrue(shown[0]["texts"], "the window was first painted without its texts")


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
