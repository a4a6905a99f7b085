# SPDX-FileCopyrightText: 2026 The parking-experiment authors
# SPDX-License-Identifier: MIT
"""The served folder in WebKitGTK's MiniBrowser, driven by WebKitWebDriver under a virtual X
server: WebKit is the engine of every browser on an iPad. From a web server on this machine the
page comes up under its policy, the service worker takes it, and with the server stopped a
reload still brings up an experiment whose die rolls.

Environment: PARKING_SITE (the folder). Run under xvfb-run.
"""

import os
import sys
import time
import unittest

sys.path.insert(0, os.path.dirname(__file__))
import minibrowser  # noqa: E402
import page_ready  # noqa: E402
import site_test  # noqa: E402


class WebKitServedFolderTest(minibrowser.MiniBrowserTest, unittest.TestCase):
    @classmethod
    def setUpClass(cls):
        super().setUpClass()
        cls.driver.set_script_timeout(10)
        # A laptop's screen, where the window is drawn at 1:1: WebKitWebDriver clicks an element
        # by its box, which WebKit gives divided by the zoom of a zoomed window.
        cls.driver.set_window_rect(width=1366, height=641 + cls.chrome)

    def wait_for(self, script, timeout=15.0, what="condition"):
        return page_ready.wait_for(self, lambda: self.js(script), what, timeout)

    def wait_until_built(self):
        self.wait_for(page_ready.BUILT,
                      what="the window")

    def control(self, name):
        return self.driver.find_element("css selector", f'[data-window="Form1"] [data-control="{name}"]')

    def test_installed_then_started_without_the_server(self):
        folder = site_test.Folder()
        self.addCleanup(folder.remove)
        url = folder.start()
        self.driver.get(url)
        self.wait_until_built()
        self.assertEqual(self.wait_for(
            "const c = navigator.serviceWorker.controller; return c && c.scriptURL",
            what="the worker"), url + "sw.js")
        # What the policy lets in: the style sheet, the embedded faces, the program.
        self.assertEqual(self.js("return getComputedStyle(document.body).backgroundColor"),
                         "rgb(90, 122, 154)")
        self.assertTrue(self.js("return document.fonts.check('bold 20px \"Page Gothic\"', '回数')"))
        self.assertRegex(self.js("return document.querySelector('.site-version').textContent"),
                         r"^version 1\.0\.0 \([0-9a-f]{8}\)$")

        folder.stop()
        self.driver.refresh()
        self.wait_until_built()
        self.control("Command4").click()
        time.sleep(0.2)
        self.control("Command1").click()
        face = self.js("return document.querySelector('[data-control=\"Labme(1)\"]').textContent")
        self.assertIn(face, ["1", "2", "3", "4", "5", "6"])


if __name__ == "__main__":
    unittest.main(verbosity=2)
