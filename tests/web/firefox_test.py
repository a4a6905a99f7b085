# SPDX-FileCopyrightText: 2026 The parking-experiment authors
# SPDX-License-Identifier: MIT
"""The page in a headless Firefox too: it starts, the die rolls and stops, Help opens."""

import os
import sys
import time
import unittest

sys.path.insert(0, os.path.dirname(__file__))
import marionette  # noqa: E402

PAGE = os.path.abspath(os.environ.get("PARKING_PAGE", "build/web/parking-experiment.html"))


@unittest.skipUnless(marionette.FIREFOX, "no Firefox here")
class FirefoxTest(unittest.TestCase):
    def setUp(self):
        self.firefox = marionette.Firefox()
        self.addCleanup(self.firefox.quit)

    def wait_for(self, script, timeout=10):
        deadline = time.monotonic() + timeout
        while time.monotonic() < deadline:
            if self.firefox.js(script):
                return
            time.sleep(0.05)
        self.fail(f"timed out: {script}")

    def caption(self, name):
        return self.firefox.js(f"return [...document.querySelector('[data-control=\"{name}\"]')"
                               ".childNodes].filter(n => n.nodeType === 3).map(n => n.data).join('')")

    def click(self, name):
        self.firefox.js(f"document.querySelector('[data-control=\"{name}\"]').click()")

    def test_a_short_run(self):
        self.firefox.open("file://" + PAGE)
        self.wait_for("const l = document.querySelector('[data-control=Label11]');"
                      "return l && l.textContent === '0' && document.fonts.status === 'loaded'")
        self.assertEqual(self.firefox.js(
            "return document.querySelectorAll('[data-control=Form1] [data-control]').length"), 155)
        self.assertTrue(self.firefox.js(
            "return document.fonts.check('bold 20px \"Page Gothic\"', '回数')"))
        self.assertEqual(self.firefox.js("return document.activeElement.dataset.control"),
                         "Command14")
        self.click("Command4")
        self.wait_for("return getComputedStyle(document.querySelector('[data-control=\"Image1(1)\"]'))"
                      ".visibility === 'hidden'")
        self.click("Command1")
        self.assertIn(self.caption("Labme(1)"), [str(face) for face in range(1, 7)])
        self.click("Command21")
        self.assertEqual(self.firefox.js(
            "return document.querySelectorAll('[data-control=Picture1] > div').length"), 34)
        self.click("Command11")
        self.assertEqual(self.caption("Label11"), "1")


if __name__ == "__main__":
    unittest.main(verbosity=2)
