# SPDX-FileCopyrightText: 2026 The parking-experiment authors
# SPDX-License-Identifier: MIT
"""The page where the browser enlarges text: a minimum font size of 18 px and of 24 px in
Chromium, of 18 px in Firefox and in WebKitGTK, and Firefox's zoom of the text alone to 150 %.
No caption of the main window, the help window, the question of 終了 or the notice after it
leaves its control, and the scene grows by as much as the text asks for, at 1366 × 641 and at
1920 × 1080. WebKitGTK's MiniBrowser is told its minimum by its settings file; its text zoom
is left out (MiniBrowser zooms the text only from its own window's keys).

Environment: PARKING_PAGE (the HTML file). Run under xvfb-run (WebKitGTK).
"""

import os
import sys
import tempfile
import unittest

sys.path.insert(0, os.path.dirname(__file__))
import browser  # noqa: E402
import firefox_page  # noqa: E402
import marionette  # noqa: E402
import minibrowser  # noqa: E402
import page_ready  # noqa: E402
import text_size_checks  # noqa: E402

FILL = text_size_checks.FILL
PAGE = os.path.abspath(os.environ.get("PARKING_PAGE", "build/web/parking-experiment.html"))


def minimum_cases(minimum):
    """The scale at a minimum font size: the fill scale, or minimum / 12 where that is larger
    (18 px: 1.5 at 1366 × 641, the fill's 1.75 at 1920 × 1080; 24 px: 2 at both)."""
    return [(w, h, max(fill, minimum / 12)) for (w, h), fill in FILL.items()]


class Waiting:
    def wait_for(self, script, timeout=10.0):
        page_ready.wait_for(self, lambda: self.js(script), script, timeout)

    def enlarged(self):
        pass


class ChromiumMinimum(Waiting):
    minimum = 0

    @classmethod
    def setUpClass(cls):
        cls.browser = browser.Browser(prefs={"webkit.webprefs.minimum_font_size": cls.minimum})
        cls.driver = cls.browser.driver
        cls.cases = minimum_cases(cls.minimum)

    @classmethod
    def tearDownClass(cls):
        cls.browser.quit()

    def js(self, script):
        return self.driver.execute_script(script)

    def set_viewport(self, width, height):
        self.driver.execute_cdp_cmd("Emulation.setDeviceMetricsOverride", {
            "width": width, "height": height, "deviceScaleFactor": 1, "mobile": False})

    def open_page(self):
        self.browser.open("file://" + PAGE)


class ChromiumMinimum18Test(ChromiumMinimum, text_size_checks.TextSizeChecks, unittest.TestCase):
    minimum = 18


class ChromiumMinimum24Test(ChromiumMinimum, text_size_checks.TextSizeChecks, unittest.TestCase):
    minimum = 24


class FirefoxText(firefox_page.FirefoxPage, Waiting):
    system_access = True  # the text zoom is set from the browser's own window


@unittest.skipUnless(marionette.FIREFOX, "no Firefox here")
class FirefoxMinimum18Test(FirefoxText, text_size_checks.TextSizeChecks, unittest.TestCase):
    # the page is Japanese: the minimum for its language, and for Latin text
    prefs = {"font.minimum-size.ja": 18, "font.minimum-size.x-western": 18}
    cases = minimum_cases(18)


@unittest.skipUnless(marionette.FIREFOX, "no Firefox here")
class FirefoxTextZoomTest(FirefoxText, text_size_checks.TextSizeChecks, unittest.TestCase):
    """Firefox keeps a zoom per site and sets it anew on each load: the text is zoomed once
    the page is open, and the page follows it there. Zoomed to 150 %, the scene grows to 1.5
    times its fill scale: 1.5 at 1366 × 641, 1.5 × 1.75 = 2.625 at 1920 × 1080."""

    cases = [(w, h, 1.5 * fill) for (w, h), fill in FILL.items()]

    def text_zoom(self, zoom):
        self.firefox.command("Marionette:SetContext", {"value": "chrome"})
        try:
            self.firefox.js(f"gBrowser.selectedBrowser.browsingContext.textZoom = {zoom}")
        finally:
            self.firefox.command("Marionette:SetContext", {"value": "content"})
        self.wait_for(f"return parseFloat(getComputedStyle(document.body).fontSize) === {16 * zoom}")

    def enlarged(self):
        self.text_zoom(1.5)

    def test_the_help_window_open_grows_with_its_text(self):
        # At 1366 × 641 the help window stands beside the main window at 1:1, 671 × 620 px (the
        # embedded face's help lines). Zoomed, the main window is drawn at 1.5 and the help
        # window goes over it, as large as the main window's scale or 1.5 times what fits the
        # screen, whichever is less: (641 - 16) / 620 = 1.008 fits, times 1.5 is past 1.5. The
        # help window grows by 1.5, with its text.
        self.set_viewport(1366, 641)
        self.open_page()
        self.click("[data-window=Form1] [data-control=Command21]")
        self.wait_for("return !!document.querySelector('[data-window=Form2] .printed > div')")
        frame = "document.querySelector('body > [data-window=Form2]')"
        width, height = self.js(f"const r = {frame}.getBoundingClientRect(); return [r.width, r.height]")
        self.assertLessEqual(height, 641 - 16)
        try:
            self.text_zoom(1.5)
            self.wait_for(f"return {frame}.getBoundingClientRect().width > {width + 1}")
            grown = self.js(f"const r = {frame}.getBoundingClientRect(); return [r.width, r.height]")
            self.assertAlmostEqual(grown[0] / width, 1.5, delta=0.005)
            self.assertAlmostEqual(grown[1] / height, 1.5, delta=0.005)
            self.assertEqual(self.overflowing("body > [data-window=Form2]"), [])
        finally:
            self.text_zoom(1)


@unittest.skipUnless(minibrowser.INSTALLED, "no WebKitGTK here")
class WebKitMinimum18Test(Waiting, text_size_checks.TextSizeChecks, unittest.TestCase):
    cases = minimum_cases(18)

    @classmethod
    def setUpClass(cls):
        cls.settings = tempfile.NamedTemporaryFile("w", suffix=".ini", delete=False)
        cls.settings.write("[websettings]\nminimum-font-size=18\n")
        cls.settings.close()
        cls.driver, cls.chrome = minibrowser.start(f"--config={cls.settings.name}")

    @classmethod
    def tearDownClass(cls):
        cls.driver.quit()
        os.unlink(cls.settings.name)

    def js(self, script):
        return self.driver.execute_script(script)

    def set_viewport(self, width, height):
        self.driver.set_window_rect(width=width, height=height + self.chrome)
        self.wait_for(f"return innerWidth === {width} && innerHeight === {height}")

    def open_page(self):
        self.driver.get("file://" + PAGE)
        self.wait_for("return !!document.querySelector('[data-control=Label11]')")
        self.js("localStorage.clear()")
        self.driver.get("file://" + PAGE)
        self.wait_for(page_ready.BUILT)

    def test_the_minimum_is_in_effect(self):
        # a text given 10 px is drawn as wide as one given 18 px: the settings file was read
        self.driver.get("about:blank")
        widths = self.js(
            "return [10, 18].map(size => { const s = document.createElement('span');"
            " s.style.font = size + 'px monospace'; s.textContent = '0000000000';"
            " document.body.append(s); return s.getBoundingClientRect().width; })")
        self.assertEqual(widths[0], widths[1])


if __name__ == "__main__":
    unittest.main()
