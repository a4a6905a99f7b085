# SPDX-FileCopyrightText: 2026 The parking-experiment authors
# SPDX-License-Identifier: MIT
"""WebKitGTK's MiniBrowser driven by WebKitWebDriver, for the tests in WebKit, the engine of
every browser on an iPad. It needs an X server: the tests run under xvfb-run."""

import os

MINIBROWSER = "/usr/lib/x86_64-linux-gnu/webkit2gtk-4.1/MiniBrowser"
WEBDRIVER = "/usr/bin/WebKitWebDriver"
INSTALLED = os.path.exists(MINIBROWSER) and os.path.exists(WEBDRIVER)


def start(*arguments):
    """A MiniBrowser on a blank page, given `arguments` beside the one automation needs, and
    the height of its own frame: what a window must be given beyond the page's height."""
    from selenium import webdriver
    from selenium.webdriver.webkitgtk.options import Options
    options = Options()
    options.binary_location = MINIBROWSER
    options.add_argument("--automation")
    for argument in arguments:
        options.add_argument(argument)
    driver = webdriver.WebKitGTK(executable_path=WEBDRIVER, options=options)
    driver.get("about:blank")
    return driver, driver.execute_script("return outerHeight - innerHeight")


class MiniBrowserTest:
    """One MiniBrowser for a test class, started before its first test and closed after its
    last: `driver`, and `chrome`, the height of the browser's own frame."""

    @classmethod
    def setUpClass(cls):
        cls.driver, cls.chrome = start()

    @classmethod
    def tearDownClass(cls):
        cls.driver.quit()

    def js(self, script, *args):
        return self.driver.execute_script(script, *args)
