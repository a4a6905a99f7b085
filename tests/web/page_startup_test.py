# SPDX-FileCopyrightText: 2026 The parking-experiment authors
# SPDX-License-Identifier: MIT
"""Taps while the page starts: real taps on サイコロころがる from the start of navigation on,
at full speed and with the CPU slowed 4 times (a low-end Chromebook). No tap that comes once
the main window is drawn is lost: the first of them starts the die at the latest, once, and
the next tap on サイコロ止まる stops it with one face in the record. Headless Chromium.

Environment: PARKING_PAGE (the HTML file).
"""

import os
import sys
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


if __name__ == "__main__":
    unittest.main()
