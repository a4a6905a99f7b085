# SPDX-FileCopyrightText: 2026 The parking-experiment authors
# SPDX-License-Identifier: MIT
"""The companion page on a classroom's screens, in a headless Chromium: it fills the screen
(its text and charts grow with it), every control is reachable without scrolling sideways on
a laptop and an iPad held upright, its own zoom keeps it so, and the projector's colours give
every text its contrast.

Environment: PARKING_COMPANION (the HTML file).
"""

import os
import sys
import unittest

sys.path.insert(0, os.path.dirname(__file__))
import browser  # noqa: E402
import chart_checks  # noqa: E402
import scene_checks  # noqa: E402

from selenium.webdriver.common.action_chains import ActionChains  # noqa: E402
from selenium.webdriver.common.keys import Keys  # noqa: E402

PAGE = os.path.abspath(os.environ.get("PARKING_COMPANION", "build/web/companion.html"))
LINK = "#faces=3,5,1,4,2,6,6,1&fixed=3&free=1"

CONTROLS = "[...document.querySelectorAll('input, select, button, textarea, summary')]"

# Every text of its own, its colour and the colour it stands on; the legend's marks are left
# out, since they are the charts' drawing in its own colours, which stay as they are.
TEXT_COLOURS = """
const rgb = (value) => { const m = value.match(/[\\d.]+/g).map(Number);
  return { rgb: m.slice(0, 3), alpha: m.length > 3 ? m[3] : 1 }; };
return [...document.querySelectorAll('body *')]
  .filter(e => [...e.childNodes].some(n => n.nodeType === 3 && n.data.trim()))
  .filter(e => e.getClientRects().length && getComputedStyle(e).visibility === 'visible'
               && !e.closest('template, noscript, .unseen, [hidden]') && !e.matches('#legend span span'))
  .map(e => {
    let back = e;
    while (back && rgb(getComputedStyle(back).backgroundColor).alpha === 0) back = back.parentElement;
    const ground = back ? rgb(getComputedStyle(back).backgroundColor).rgb : [255, 255, 255];
    return [e.id || e.tagName, e.textContent.trim().slice(0, 12), rgb(getComputedStyle(e).color).rgb, ground];
  });
"""


class CompanionScreenTest(chart_checks.ChartChecks, browser.BrowserTestCase):
    def open_at(self, width, height, query=""):
        self.driver.execute_cdp_cmd("Emulation.setDeviceMetricsOverride", {
            "width": width, "height": height, "deviceScaleFactor": 1, "mobile": False})
        # The new size reaches the renderer in its own time: a page opened before it has may
        # still read the old one, and hear of no change after.
        self.driver.get("about:blank")
        from selenium.webdriver.support.ui import WebDriverWait
        WebDriverWait(self.driver, 5).until(lambda d: d.execute_script(
            "return [innerWidth, innerHeight]") == [width, height])
        self.driver.get("file://" + PAGE + query + LINK)
        WebDriverWait(self.driver, 15).until(lambda d: d.execute_script(
            "return document.body.dataset.ready === 'true' && document.fonts.status === 'loaded'"
            " && document.getElementById('replay-table').rows.length > 1"))

    def root_font(self):
        return self.js("return parseFloat(getComputedStyle(document.documentElement).fontSize)")

    def assert_every_control_reachable(self, width):
        self.assertEqual(self.js("return document.documentElement.scrollWidth"), width)
        controls = self.js(f"return {CONTROLS}.filter(c => c.getClientRects().length).map(c => c.id || c.textContent)")
        self.assertGreater(len(controls), 12)
        for index, name in enumerate(controls):
            with self.subTest(control=name):
                box = self.js(
                    f"const c = {CONTROLS}.filter(c => c.getClientRects().length)[arguments[0]];"
                    "c.scrollIntoView({block: 'center', inline: 'nearest'});"
                    "const r = c.getBoundingClientRect();"
                    "const at = document.elementFromPoint(r.left + r.width / 2, r.top + r.height / 2);"
                    "return [r.left, r.right, scrollX, at === c || c.contains(at) || (at && at.contains(c))]",
                    index)
                self.assertGreaterEqual(box[0], 0)
                self.assertLessEqual(box[1], width)
                self.assertEqual(box[2], 0, "scrolled sideways")
                self.assertTrue(box[3], "covered")

    def press_ctrl(self, key):
        ActionChains(self.driver).key_down(Keys.CONTROL).send_keys(key).key_up(Keys.CONTROL).perform()

    def test_every_control_reachable_without_scrolling_sideways(self):
        for width, height in ((1366, 641), (768, 954)):
            with self.subTest(screen=f"{width} × {height}"):
                self.open_at(width, height)
                self.assertEqual(self.root_font(), 13)
                self.assert_every_control_reachable(width)
                # and zoomed in twice (1.5 ×) by the keys, and once more by ＋
                self.press_ctrl("=")
                self.press_ctrl("=")
                self.assertAlmostEqual(self.root_font(), 19.5, delta=0.01)
                self.js("document.querySelector('[data-view=zoomIn]').click()")
                self.assertAlmostEqual(self.root_font(), 26, delta=0.01)
                self.assert_every_control_reachable(width)
                self.press_ctrl("0")
                self.assertEqual(self.root_font(), 13)

    def test_shown_in_its_own_two_faces(self):
        self.open_at(1366, 641)
        self.assertEqual(self.js("return [...document.fonts].map(f => [f.family, f.weight, f.status])"),
                         [["Page Gothic", "400", "loaded"], ["Page Gothic", "700", "loaded"]])

    def test_each_chart_stands_above_its_caption_and_link(self):
        for width, height in ((1366, 641), (768, 954), (1920, 1080)):
            self.open_at(width, height)
            self.assert_each_chart_above_its_caption_and_link(f"{width} x {height}")

    def test_text_and_charts_grow_with_the_screen(self):
        # 13 px at 1366 × 641; at 1920 × 1080, 13 × 1920 / 1366 (the width is the limit)
        self.open_at(1366, 641)
        small = self.js("return [document.getElementById('fixed-chart').width,"
                        " parseFloat(getComputedStyle(document.querySelector('h1')).fontSize)]")
        self.open_at(1920, 1080)
        self.assertAlmostEqual(self.root_font(), 13 * 1920 / 1366, delta=0.01)
        large = self.js("return [document.getElementById('fixed-chart').width,"
                        " parseFloat(getComputedStyle(document.querySelector('h1')).fontSize)]")
        self.assertAlmostEqual(large[1] / small[1], 1920 / 1366, delta=0.01)
        self.assertGreater(large[0], small[0] * 1.3)
        self.assertEqual(self.js("return document.documentElement.scrollWidth"), 1920)

    def test_projector_colours_give_every_text_its_contrast(self):
        self.open_at(1366, 641, "?colorProfile=projector")
        self.assertEqual(self.js("return document.querySelector('[data-view=projector]')"
                                 ".getAttribute('aria-pressed')"), "true")
        texts = self.js(TEXT_COLOURS)
        self.assertGreater(len(texts), 40)
        for name, text, colour, ground in texts:
            with self.subTest(element=name, text=text):
                self.assertGreaterEqual(scene_checks.contrast(colour, ground), 4.5, f"{colour} on {ground}")
        # its button goes back to the page's own colours
        self.js("document.querySelector('[data-view=projector]').click()")
        self.assertFalse(self.js("return document.documentElement.classList.contains('projector')"))


if __name__ == "__main__":
    unittest.main(verbosity=2)
