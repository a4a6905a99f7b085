# SPDX-FileCopyrightText: 2026 The parking-experiment authors
# SPDX-License-Identifier: MIT
"""The companion page in a headless Firefox too: it starts with the record in its address,
replays it, shows each chart above its caption and its table's link, and simulates in its
worker."""

import os
import sys
import unittest

sys.path.insert(0, os.path.dirname(__file__))
import chart_checks  # noqa: E402
import marionette  # noqa: E402
import page_ready  # noqa: E402

COMPANION = os.path.abspath(os.environ.get("PARKING_COMPANION", "build/web/companion.html"))


@unittest.skipUnless(marionette.FIREFOX, "no Firefox here")
class FirefoxCompanionTest(chart_checks.ChartChecks, unittest.TestCase):
    def setUp(self):
        self.firefox = marionette.Firefox()
        self.addCleanup(self.firefox.quit)

    def js(self, script):
        return self.firefox.js(script)

    def wait_for(self, script, timeout=20):
        page_ready.wait_for(self, lambda: self.firefox.js(script), script, timeout)

    def test_record_replay_and_simulation(self):
        self.firefox.open("file://" + COMPANION + "#faces=3,5,1,3,6&fixed=2&free=1")
        self.wait_for("return document.body.dataset.ready === 'true'")
        self.assertEqual(self.firefox.js(
            "return [...document.getElementById('replay-table').tBodies[0].rows]"
            ".map(r => [...r.cells].map(c => c.textContent).join(' '))"),
            ["1 3 0 0 0", "2 5 1 0 0", "3 1 1 0 0", "4 3 2 0 1", "5 6 2 0 1"])
        self.assert_each_chart_above_its_caption_and_link()
        # The page is ready before its fonts are decoded: asked earlier, check() says no.
        self.wait_for("return document.fonts.status === 'loaded'")
        self.assertTrue(self.firefox.js(
            "return document.fonts.check('13px \"Page Gothic\"', 'どかし回数の理論')"))
        self.firefox.js("document.getElementById('simulate').click()")
        self.wait_for("return !document.getElementById('simulate').disabled")
        # parking-theory --simulate 10000 --seed 1: the fixed bays' mean is 15.5854
        self.assertTrue(self.firefox.js("return document.getElementById('simulation-status').textContent")
                        .startswith("10,000 クラスのシミュレーション（乱数の種 1）：固定するとき 平均 15.59 回"))


if __name__ == "__main__":
    unittest.main(verbosity=2)
