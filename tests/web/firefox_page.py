# SPDX-FileCopyrightText: 2026 The parking-experiment authors
# SPDX-License-Identifier: MIT
"""One headless Firefox for a test class, with the page opened fresh in it: what an earlier
opening kept in the browser's storage is taken away first. A class may give the profile's
preferences (`prefs`) and ask for scripts in the browser's own window (`system_access`).

Environment: PARKING_PAGE (the HTML file)."""

import os

import marionette
import page_ready

PAGE = os.path.abspath(os.environ.get("PARKING_PAGE", "build/web/parking-experiment.html"))


class FirefoxPage:
    prefs = {}
    system_access = False

    @classmethod
    def setUpClass(cls):
        cls.firefox = marionette.Firefox(cls.prefs, system_access=cls.system_access)
        cls.firefox.open("about:blank")
        cls.chrome = cls.firefox.js("return outerHeight - innerHeight")

    @classmethod
    def tearDownClass(cls):
        cls.firefox.quit()

    def js(self, script):
        return self.firefox.js(script)

    def set_viewport(self, width, height):
        """False where the window cannot be made that narrow: Firefox's is at least 500 px."""
        if width < 500:
            return False
        self.firefox.command("WebDriver:SetWindowRect", {"width": width, "height": height + self.chrome})
        return True

    def open_page(self, query=""):
        self.firefox.open("file://" + PAGE)
        self.js("localStorage.clear()")
        self.firefox.open("file://" + PAGE + query)
        page_ready.wait_for(self, lambda: self.js(page_ready.BUILT), "the page to be built")
