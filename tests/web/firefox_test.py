# SPDX-FileCopyrightText: 2026 The parking-experiment authors
# SPDX-License-Identifier: MIT
"""The page in a headless Firefox too: it starts, the die rolls and stops, Help opens; a reload
brings the experiment back; it fits a classroom's screens; without WebAssembly it says what to
do; it prints its lines."""

import base64
import os
import shutil
import sys
import tempfile
import time
import unittest

sys.path.insert(0, os.path.dirname(__file__))
import browser  # noqa: E402
import page_ready  # noqa: E402
import firefox_page  # noqa: E402
import marionette  # noqa: E402
import printed_page  # noqa: E402
import scene_checks  # noqa: E402
import screen_checks  # noqa: E402

PAGE = os.path.abspath(os.environ.get("PARKING_PAGE", "build/web/parking-experiment.html"))
BUILT = page_ready.BUILT


@unittest.skipUnless(marionette.FIREFOX, "no Firefox here")
class FirefoxTest(unittest.TestCase):
    def setUp(self):
        self.firefox = marionette.Firefox()
        self.addCleanup(self.firefox.quit)

    def wait_for(self, script, timeout=10):
        page_ready.wait_for(self, lambda: self.firefox.js(script), script, timeout)

    def caption(self, name):
        return self.firefox.js(f"return [...document.querySelector('[data-control=\"{name}\"]')"
                               ".childNodes].filter(n => n.nodeType === 3).map(n => n.data).join('')")

    def click(self, name):
        self.firefox.js(f"document.querySelector('[data-control=\"{name}\"]').click()")

    def test_a_short_run(self):
        self.firefox.open("file://" + PAGE)
        self.wait_for(page_ready.BUILT)
        self.assertEqual(self.firefox.js(
            "return document.querySelectorAll('[data-control=Form1] [data-control]').length"), 155)
        self.assertTrue(self.firefox.js(
            "return document.fonts.check('bold 20px \"Page Gothic\"', '回数')"))
        # given once the window is painted and the page idle
        self.wait_for("return document.activeElement.dataset.control === 'Command14'")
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

    def test_a_reload_brings_the_experiment_back(self):
        self.firefox.open("file://" + PAGE)
        self.wait_for(page_ready.BUILT)
        for _ in range(2):
            self.click("Command4")
            self.click("Command1")
        self.click("Command15")
        self.click("Command11")
        record = [self.caption(f"Labme({i})") for i in (1, 2, 3)]
        self.assertEqual(record[2], "")
        self.firefox.js("window.__reloading = true; location.reload()")
        self.wait_for("if (window.__reloading) return false;" + page_ready.RUNNING
                      + " && l.textContent === '1'")
        self.assertEqual([self.caption(f"Labme({i})") for i in (1, 2, 3)], record)
        self.assertEqual(self.caption("Command15"), "①")
        self.click("Command2")
        self.assertIsNone(self.firefox.js("return localStorage.getItem('parking-experiment')"))


    def test_initialize_undone_and_the_end_going_on_with_the_record(self):
        self.firefox.open("file://" + PAGE)
        self.wait_for(page_ready.BUILT)
        for name in ("Command4", "Command1", "Command15", "Command11", "Command11"):
            self.click(name)
        face = self.caption("Labme(1)")
        shown = lambda: [self.caption(n) for n in ("Labme(1)", "Label11", "Command15")]  # noqa: E731
        self.assertEqual(shown(), [face, "2", "①"])
        self.click("Command2")
        self.assertEqual(shown(), ["", "0", ""])
        self.assertTrue(self.firefox.js(
            "return !document.querySelector('[data-control=initialized]').hidden"))
        self.firefox.js("document.querySelector('[data-control=initialized] button').click()")
        self.assertEqual(shown(), [face, "2", "①"])
        # Ctrl+Z from the keyboard, through Firefox's own input: the second ↑ taken back.
        self.firefox.command("WebDriver:PerformActions", {"actions": [{
            "type": "key", "id": "keyboard", "actions": [
                {"type": "keyDown", "value": "\ue009"}, {"type": "keyDown", "value": "z"},
                {"type": "keyUp", "value": "z"}, {"type": "keyUp", "value": "\ue009"}]}]})
        self.wait_for("return document.querySelector('[data-control=Label11]').textContent"
                      " === '1'")
        self.firefox.js("window.__reloading = true; location.reload()")
        self.wait_for("if (window.__reloading) return false;" + page_ready.RUNNING
                      + " && l.textContent === '1'")
        self.assertEqual(shown(), [face, "1", "①"])
        self.click("Command3")
        self.firefox.js("document.querySelector(\"[data-answer='question:yes']\").click()")
        self.firefox.js("document.querySelector(\"[data-answer='ended:continue']\").click()")
        self.assertEqual(shown(), [face, "1", "①"])


@unittest.skipUnless(marionette.FIREFOX, "no Firefox here")
class FirefoxAloneTest(unittest.TestCase):
    """The page copied alone into an empty folder and opened from the file, Firefox offline:
    its link opens the companion the page carries, with the record and the counts."""

    def test_the_page_alone_opens_its_own_companion(self):
        folder = tempfile.mkdtemp(prefix="parking-alone-")
        self.addCleanup(shutil.rmtree, folder, True)
        shutil.copy(PAGE, os.path.join(folder, "page.html"))
        firefox = marionette.Firefox(system_access=True)
        self.addCleanup(firefox.quit)
        firefox.command("Marionette:SetContext", {"value": "chrome"})
        firefox.js("Services.io.offline = true; Services.io.manageOfflineStatus = false;")
        firefox.command("Marionette:SetContext", {"value": "content"})
        self.assertTrue(firefox.js("return !navigator.onLine"))
        firefox.open("file://" + os.path.join(folder, "page.html"))

        def wait_for(script, timeout=15):
            return page_ready.wait_for(self, lambda: firefox.js(script), script, timeout)

        wait_for(page_ready.BUILT)
        for _ in range(3):
            firefox.js("document.querySelector('[data-control=Command4]').click();"
                       "document.querySelector('[data-control=Command1]').click()")
        firefox.js("document.querySelector('[data-control=Command14]').click()")
        faces = ",".join(firefox.js(
            f"return [...document.querySelector('[data-control=\"Labme({i})\"]').childNodes]"
            ".filter(n => n.nodeType === 3).map(n => n.data).join('')") for i in (1, 2, 3))
        experiment = firefox.command("WebDriver:GetWindowHandle", {})["value"]
        link = firefox.command("WebDriver:FindElement",
                               {"using": "css selector", "value": ".companion-link"})["value"]
        # a real click: a page may open a window only in answer to one
        firefox.command("WebDriver:ElementClick", {"id": list(link.values())[0]})
        deadline = time.monotonic() + 10
        handles = []
        while time.monotonic() < deadline:
            handles = firefox.command("WebDriver:GetWindowHandles", {})
            handles = handles["value"] if isinstance(handles, dict) else handles
            if len(handles) == 2:
                break
            time.sleep(0.05)
        self.assertEqual(len(handles), 2)
        firefox.command("WebDriver:SwitchToWindow",
                        {"handle": [h for h in handles if h != experiment][0]})
        shown = wait_for(
            "return document.body && document.body.dataset.ready === 'true' &&"
            " document.getElementById('replay-table').tBodies[0].rows.length === 3 &&"
            " [document.getElementById('faces').value, document.getElementById('free-count').value,"
            "  location.protocol]")
        self.assertEqual(shown, [faces, "1", "blob:"])


@unittest.skipUnless(marionette.FIREFOX, "no Firefox here")
class FirefoxScreenTest(firefox_page.FirefoxPage, screen_checks.ScreenChecks, unittest.TestCase):
    """Firefox's window is at least 500 px wide: the phone's 390 cannot be had. (A narrower
    screen made by zooming in is a zoom, which grows the scene: see FirefoxSceneTest.)"""

    screens = [s for s in screen_checks.SCREENS if s[0] != "narrow window"]


@unittest.skipUnless(marionette.FIREFOX, "no Firefox here")
class FirefoxSceneTest(firefox_page.FirefoxPage, scene_checks.SceneChecks, unittest.TestCase):
    """Firefox's window is at least 500 px wide: the phone's width is left out."""

    KEYS = {"Tab": "\ue004", "ArrowDown": "\ue015", "ArrowRight": "\ue014"}
    system_access = True  # the browser's own zoom is set from its window

    def browser_zoom(self, zoom):
        self.firefox.command("Marionette:SetContext", {"value": "chrome"})
        try:
            self.firefox.js(f"gBrowser.selectedBrowser.fullZoom = {zoom}")
        finally:
            self.firefox.command("Marionette:SetContext", {"value": "content"})
        # the page told of its new ratio, and its scene drawn again at it
        deadline = time.monotonic() + 10
        while self.js("return devicePixelRatio") != zoom:
            self.assertLess(time.monotonic(), deadline, "the zoom did not reach the page")
            time.sleep(0.02)
        self.painted()

    def test_the_browsers_zoom_grows_the_scene(self):
        # At 1920 × 1080 the window is drawn at (1080 - 16) / 608. Zoomed to 150 % the viewport
        # is 1280 × 720 CSS px: fitted again the window would keep its size on the screen;
        # instead it grows with the zoom, to 1.5 × (720 - 16) / 608 CSS px, 1.5 times that in
        # device pixels, and the page scrolls.
        self.at(1920, 1080)
        try:
            self.browser_zoom(1.5)
            self.assertEqual(self.js("return [innerWidth, innerHeight, devicePixelRatio]"), [1280, 720, 1.5])
            self.assertAlmostEqual(self.main_scale(), 1.5 * 704 / 608, delta=0.005)
            # the captions keep their fonts' sizes in the grown window: none is cut off
            self.assertEqual(self.js(
                "return [...document.querySelectorAll('[data-window=Form1] .label')]"
                ".filter(e => e.scrollWidth > e.clientWidth + 1).map(e => e.dataset.control)"), [])
            self.browser_zoom(1)
            self.assertAlmostEqual(self.main_scale(), 1064 / 608, delta=0.005)
        finally:
            self.browser_zoom(1)

    def reload_page(self):
        self.firefox.js("window.__reloading = true; location.reload()")
        # not the document the reload is about to replace
        page_ready.wait_for(self, lambda: self.js("if (window.__reloading) return false;" + BUILT),
                            "the page to be built again")

    def screenshot(self):
        data = self.firefox.command("WebDriver:TakeScreenshot", {"full": False, "hash": False})["value"]
        return browser.decode_png(base64.b64decode(data))

    def press(self, key, ctrl=False):
        key = self.KEYS.get(key, key)
        actions = [{"type": "keyDown", "value": key}, {"type": "keyUp", "value": key}]
        if ctrl:
            actions = [{"type": "keyDown", "value": "\ue009"}, *actions, {"type": "keyUp", "value": "\ue009"}]
        self.firefox.command("WebDriver:PerformActions",
                             {"actions": [{"type": "key", "id": "keyboard", "actions": actions}]})
        self.firefox.command("WebDriver:ReleaseActions", {})


@unittest.skipUnless(marionette.FIREFOX and printed_page.AVAILABLE, "no Firefox or poppler-utils")
class FirefoxPrintTest(unittest.TestCase):
    def test_prints_on_one_a4_page_with_its_lines(self):
        firefox = marionette.Firefox()
        self.addCleanup(firefox.quit)
        firefox.open("file://" + PAGE)
        page_ready.wait_for(self, lambda: firefox.js(BUILT), "the page to be built")
        for n in (5, 8, 21):  # cars in bays 1 and 4; the help window, which is not printed
            firefox.js(f"document.querySelector('[data-control=Form1] [data-control=Command{n}]').click()")
        pdf = firefox.command("WebDriver:Print", {
            "background": False, "page": {"width": 21.0, "height": 29.7}, "shrinkToFit": False})["value"]
        printed_page.check(self, base64.b64decode(pdf))


@unittest.skipUnless(marionette.FIREFOX, "no Firefox here")
class FirefoxWithoutWebAssemblyTest(unittest.TestCase):
    def test_the_page_says_what_to_do(self):
        firefox = marionette.Firefox(prefs={"javascript.options.wasm": False})
        self.addCleanup(firefox.quit)
        firefox.open("file://" + PAGE)
        time.sleep(0.5)
        self.assertEqual(firefox.js("return typeof WebAssembly"), "undefined")
        self.assertEqual(firefox.js("const n = document.getElementById('no-webassembly');"
                                    "return [n.hidden, getComputedStyle(n).display !== 'none']"),
                         [False, True])
        self.assertIn("このブラウザーでは、この実験のページを動かせません",
                      firefox.js("return document.getElementById('no-webassembly').textContent"))
        self.assertEqual(firefox.js("return document.querySelectorAll('[data-window]').length"), 0)


if __name__ == "__main__":
    unittest.main(verbosity=2)
