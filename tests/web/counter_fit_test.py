# SPDX-FileCopyrightText: 2026 The parking-experiment authors
# SPDX-License-Identifier: MIT
"""The page's move counters show every count up to 32767 whole: each digit drawn apart from
the next, inside the border, at the label's own 24 px while the caption fits and smaller (but
at least half that) only where it must. Counts that take thousands of clicks are put in the
browser's storage, which the page reads back at load. Headless Chromium, the page from
file:// with the network off.

Environment: PARKING_PAGE (the HTML file).
"""

import os
import re
import sys
import unittest

sys.path.insert(0, os.path.dirname(__file__))
import browser  # noqa: E402

PAGE = os.path.abspath(os.environ.get("PARKING_PAGE", "build/web/parking-experiment.html"))
# the window at its own size: the counters are measured against the design's pixels
URL = "file://" + PAGE + "?scale=1"
KEY = "parking-experiment"
COUNTERS = ("Label11", "Label15")
DESIGN_PIXELS = 24  # 18 pt at 96 dpi

# The counter's caption, its font size, and the dark columns of its picture inside the border.
LOOK = """
const l = document.querySelector(`[data-control="${arguments[0]}"]`);
return {
  text: [...l.childNodes].filter(n => n.nodeType === 3).map(n => n.data).join(''),
  pixels: parseFloat(getComputedStyle(l).fontSize),
};
"""


class CounterFitTest(browser.BrowserTestCase):
    def show_counts(self, fixed, free):
        """Loads the page with both counters at the given counts."""
        self.browser.open(URL)
        self.browser.click("Command11")  # the page keeps its experiment from here on
        record = self.driver.execute_script(f"return localStorage.getItem('{KEY}')")
        self.assertIn("fixedMoveCount 1\n", record)
        record = re.sub(r"fixedMoveCount \d+\n", f"fixedMoveCount {fixed}\n", record)
        record = re.sub(r"freeMoveCount \d+\n", f"freeMoveCount {free}\n", record)
        self.driver.execute_script(f"localStorage.setItem('{KEY}', arguments[0])", record)
        self.driver.refresh()
        from selenium.webdriver.support.ui import WebDriverWait
        WebDriverWait(self.driver, 10).until(lambda d: d.execute_script(
            "return document.querySelector('[data-control=Label15]').textContent === arguments[0]"
            " && document.fonts.status === 'loaded'", str(free)))

    def digits_drawn(self, name):
        """(runs of dark columns, first and last dark column, inner width) of the counter."""
        image = browser.decode_png(self.browser.control(name).screenshot_as_png)
        inner = range(1, image.width - 1)  # inside the 1 px border
        dark = [x for x in inner
                if any(sum(image.rows[y][x][:3]) < 300 for y in range(1, image.height - 1))]
        runs = sum(1 for i, x in enumerate(dark) if i == 0 or dark[i - 1] != x - 1)
        return runs, (dark[0], dark[-1]) if dark else None, image.width

    def check(self, name, count, full_size):
        look = self.driver.execute_script(LOOK, name)
        self.assertEqual(look["text"], str(count), name)
        runs, ends, width = self.digits_drawn(name)
        self.assertEqual(runs, len(str(count)), f"{name} showing {count}: digits seen")
        # Clear of the border's inner edge on both sides: a cut digit would run into it.
        self.assertGreater(ends[0], 1, f"{name} showing {count}")
        self.assertLess(ends[1], width - 2, f"{name} showing {count}")
        if full_size:
            self.assertEqual(look["pixels"], DESIGN_PIXELS, f"{name} showing {count}")
        else:
            self.assertLess(look["pixels"], DESIGN_PIXELS, f"{name} showing {count}")
            self.assertGreaterEqual(look["pixels"], DESIGN_PIXELS / 2, f"{name} showing {count}")

    def test_every_count_shows_whole(self):
        for fixed, free, fixed_full, free_full in ((7, 10, True, True), (888, 1111, True, False),
                                                  (9999, 10000, False, False),
                                                  (32767, 22222, False, False)):
            with self.subTest(fixed=fixed, free=free):
                self.show_counts(fixed, free)
                self.check("Label11", fixed, fixed_full)
                self.check("Label15", free, free_full)

    def test_a_count_that_grows_a_digit_shrinks_and_back(self):
        self.show_counts(9999, 999)
        self.browser.click("Command12")  # 9999 - 1: four digits, still shrunk
        self.check("Label11", 9998, False)
        self.browser.click("Command14")  # 999 + 1
        self.check("Label15", 1000, False)
        self.browser.click("Command13")  # back to 999, at the label's own size
        self.check("Label15", 999, True)


if __name__ == "__main__":
    unittest.main(verbosity=2)
