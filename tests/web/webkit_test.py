# SPDX-FileCopyrightText: 2026 The parking-experiment authors
# SPDX-License-Identifier: MIT
"""The one-file page in WebKitGTK's MiniBrowser, driven by WebKitWebDriver under a virtual X
server (WebKit is the engine of every browser on an iPad): it starts, the die rolls and stops,
Help opens, a counter counts; and it fits a classroom's screens as in the other engines.

Environment: PARKING_PAGE (the HTML file). Run under xvfb-run with a screen of at least
1400 × 1000.
"""

import os
import sys
import time
import unittest

sys.path.insert(0, os.path.dirname(__file__))
import browser  # noqa: E402
import minibrowser  # noqa: E402
import scene_checks  # noqa: E402
import page_ready  # noqa: E402
import screen_checks  # noqa: E402

PAGE = os.path.abspath(os.environ.get("PARKING_PAGE", "build/web/parking-experiment.html"))
BUILT = page_ready.BUILT


@unittest.skipUnless(minibrowser.INSTALLED, "no WebKitGTK here")
class WebKitTest(minibrowser.MiniBrowserTest, browser.SeleniumScene, screen_checks.ScreenChecks,
                 scene_checks.SceneChecks, unittest.TestCase):
    """MiniBrowser's window is at least 447 px wide: the phone's 390 cannot be had, the
    narrowest window stands in for it."""

    def wait_for(self, script, timeout=15.0):
        page_ready.wait_for(self, lambda: self.js(script), script, timeout)

    def set_viewport(self, width, height):
        rect = self.driver.set_window_rect(width=width, height=height + self.chrome)
        if [rect["width"], rect["height"]] != [width, height + self.chrome]:
            return False  # narrower than MiniBrowser allows
        # The window has its size now; the page hears of it a moment later.
        deadline = time.monotonic() + 10
        while self.js("return [innerWidth, innerHeight]") != [width, height]:
            if time.monotonic() > deadline:
                return False
            time.sleep(0.05)
        return True

    def open_page(self, query=""):
        # each opening a fresh experiment and view: what an earlier one kept is taken away first
        self.driver.get("file://" + PAGE)
        self.wait_for("return !!document.querySelector('[data-control=Label11]')")
        self.js("localStorage.removeItem('parking-experiment');"
                "localStorage.removeItem('parking-experiment-view')")
        self.driver.get("file://" + PAGE + query)
        self.wait_for(BUILT)

    def reload_page(self):
        self.driver.refresh()
        self.wait_for(BUILT)

    def caption(self, name):
        return self.js(f"return [...{screen_checks.CONTROL.format(name)}.childNodes]"
                       ".filter(n => n.nodeType === 3).map(n => n.data).join('')")

    def test_a_short_run(self):
        self.assertTrue(self.set_viewport(1366, 641))
        self.open_page()
        self.assertEqual(self.js(
            "return document.querySelectorAll('[data-control=Form1] [data-control]').length"), 155)
        self.assertTrue(self.js("return document.fonts.check('bold 20px \"Page Gothic\"', '回数')"))
        self.wait_for("return document.activeElement.dataset.control === 'Command14'")
        # clicked where the page draws them, as a pupil would
        self.driver.find_element("css selector", "[data-control=Command4]").click()
        self.wait_for("return getComputedStyle(document.querySelector('[data-control=\"Image1(1)\"]'))"
                      ".visibility === 'hidden'")
        self.driver.find_element("css selector", "[data-control=Command1]").click()
        self.assertIn(self.caption("Labme(1)"), [str(face) for face in range(1, 7)])
        self.driver.find_element("css selector", "[data-control=Command21]").click()
        self.assertEqual(self.js(
            "return document.querySelectorAll('[data-control=Picture1] > div').length"), 34)
        self.driver.find_element("css selector", "[data-window=Form1] [data-control=Command11]").click()
        self.assertEqual(self.caption("Label11"), "1")
        self.driver.find_element("css selector", "[data-window=Form2] .close").click()
        self.assertEqual(self.js("return document.querySelectorAll('[data-window=Form2]').length"), 0)


if __name__ == "__main__":
    unittest.main(verbosity=2)
