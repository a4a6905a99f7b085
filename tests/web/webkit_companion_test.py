# SPDX-FileCopyrightText: 2026 The parking-experiment authors
# SPDX-License-Identifier: MIT
"""The companion page in WebKitGTK's MiniBrowser (WebKit is the engine of every browser on an
iPad), driven by WebKitWebDriver under a virtual X server: it starts with the record in its
address in its own two faces and replays it, simulates in its worker, and each chart stands above its caption and
its table's link, on a laptop's screen and on an iPad's held upright, with a table opened too.

Environment: PARKING_COMPANION (the HTML file). Run under xvfb-run with a screen of at least
1400 x 1100.
"""

import os
import sys
import unittest

sys.path.insert(0, os.path.dirname(__file__))
import chart_checks  # noqa: E402
import minibrowser  # noqa: E402
import page_ready  # noqa: E402

COMPANION = os.path.abspath(os.environ.get("PARKING_COMPANION", "build/web/companion.html"))


@unittest.skipUnless(minibrowser.INSTALLED, "no WebKitGTK here")
class WebKitCompanionTest(minibrowser.MiniBrowserTest, chart_checks.ChartChecks, unittest.TestCase):
    def open_at(self, width, height):
        self.driver.set_window_rect(width=width, height=height + self.chrome)
        self.driver.get("file://" + COMPANION + "#faces=3,5,1,3,6&fixed=2&free=1")
        page_ready.wait_for(self, lambda: self.js(
            "return document.body.dataset.ready === 'true' && document.fonts.status === 'loaded'"),
            "the companion started", 20)
        self.assertEqual(self.js("return innerWidth"), width)

    def test_started_with_its_record(self):
        self.open_at(1366, 641)
        self.assertEqual(self.js(
            "return [...document.getElementById('replay-table').tBodies[0].rows]"
            ".map(r => [...r.cells].map(c => c.textContent).join(' '))"),
            ["1 3 0 0 0", "2 5 1 0 0", "3 1 1 0 0", "4 3 2 0 1", "5 6 2 0 1"])
        self.assertEqual(self.js("return [...document.fonts].map(f => [f.family, f.weight, f.status])"),
                         [["Page Gothic", "400", "loaded"], ["Page Gothic", "700", "loaded"]])

    def test_simulated_in_its_worker(self):
        self.open_at(1366, 641)
        self.js("document.getElementById('simulate').click()")
        page_ready.wait_for(self, lambda: self.js("return !document.getElementById('simulate').disabled"),
                            "the end of the simulation", 30)
        # parking-theory --simulate 10000 --seed 1: the fixed bays' mean is 15.5854
        self.assertTrue(self.js("return document.getElementById('simulation-status').textContent")
                        .startswith("10,000 クラスのシミュレーション（乱数の種 1）：固定するとき 平均 15.59 回"))

    def test_each_chart_stands_above_its_caption_and_link(self):
        for width, height in ((1366, 641), (768, 954)):
            self.open_at(width, height)
            self.assert_each_chart_above_its_caption_and_link(f"{width} x {height}")
            # the first table opened: its chart gives it room
            self.js("document.getElementById('fixed-summary').click()")
            page_ready.wait_for(self, lambda: self.js(
                "return document.getElementById('fixed-region').getBoundingClientRect().height > 20"),
                "the table opened", 5)
            self.assert_each_chart_above_its_caption_and_link(f"{width} x {height}, a table open")


if __name__ == "__main__":
    unittest.main(verbosity=2)
