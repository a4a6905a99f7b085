# SPDX-FileCopyrightText: 2026 The parking-experiment authors
# SPDX-License-Identifier: MIT
"""What a group sends the teacher from the page: 結果を送る through the system's share sheet,
or onto the clipboard where the browser has none, the group's name asked once; the companion's
link with every field of the result; the page alone in an empty folder, offline, opening a
working companion from itself; and the experiment's address as a QR code when it is served,
in the page and in the companion, read back by a QR reader (zbarimg). Headless Chromium.

Environment: PARKING_PAGE (the HTML file).
"""

import os
import shutil
import subprocess
import sys
import tempfile
import time
import unittest

sys.path.insert(0, os.path.dirname(__file__))
import browser  # noqa: E402
import page_ready  # noqa: E402

PAGE = os.path.abspath(os.environ.get("PARKING_PAGE", "build/web/parking-experiment.html"))
URL = "file://" + PAGE
COMPANION = "file://" + os.path.join(os.path.dirname(PAGE), "companion.html")

# A share sheet that keeps what it was given; it can be told to refuse, as a browser does when
# nothing on the device takes the text.
SHARE_SHEET = """
window.__shared = [];
window.__refuse = "";
Object.defineProperty(Navigator.prototype, "share", { configurable: true, value(data) {
  if (window.__refuse) return Promise.reject(new DOMException("refused", window.__refuse));
  window.__shared.push(JSON.parse(JSON.stringify(data)));
  return Promise.resolve();
} });
"""
NO_SHARE_SHEET = "delete Navigator.prototype.share;"

COPIED = "結果をクリップボードにコピーしました。貼り付けて先生に送ってください。"

CAPTION = ("return [...document.querySelector('[data-control=\"' + arguments[0] + '\"]').childNodes]"
           ".filter(n => n.nodeType === 3).map(n => n.data).join('')")


class SharingCase(browser.BrowserTestCase):
    before_page = ""

    @classmethod
    def setUpClass(cls):
        cls.browser = browser.Browser(before_page=cls.before_page)
        cls.driver = cls.browser.driver
        cls.driver.execute_cdp_cmd("Browser.grantPermissions",
                                   {"permissions": ["clipboardReadWrite", "clipboardSanitizedWrite"]})

    def roll(self, times):
        """Rolls the die that many times; the faces drawn, as the record cells show them."""
        for _ in range(times):
            self.browser.click("Command4")
            time.sleep(0.02)
            self.browser.click("Command1")
        faces = []
        for cell in range(1, 41):
            face = self.js(CAPTION, f"Labme({cell})")
            if not face:
                break
            faces.append(face)
        self.assertEqual(len(faces), times)
        return ",".join(faces)

    def press(self, name, times=1):
        for _ in range(times):
            self.browser.click(name)

    def send(self):
        self.driver.find_element("css selector", "[data-action=send-result]").click()

    def name_asked(self):
        return self.js("return !!document.querySelector('dialog[data-box=group-name][open]')")

    def answer_name(self, name, answer="ok"):
        self.assertTrue(self.name_asked())
        field = self.driver.find_element("css selector", "#group-name")
        field.send_keys(name)
        self.driver.find_element(
            "css selector", f"dialog[data-box=group-name] [data-outside-answer={answer}]").click()

    def clipboard(self):
        return self.driver.execute_async_script(
            "const done = arguments[0];"
            "navigator.clipboard.readText().then(done, (e) => done('unreadable: ' + e))")

    def put_on_clipboard(self, text):
        self.driver.execute_async_script(
            "const done = arguments[1]; navigator.clipboard.writeText(arguments[0]).then(done, done)",
            text)

    def wait_for(self, script, timeout=10):
        return page_ready.wait_for(self, lambda: self.js(script), script, timeout)


class ShareSheetTest(SharingCase):
    before_page = SHARE_SHEET

    def test_the_share_sheet_gets_the_line_with_its_link(self):
        self.browser.open(URL)
        faces = self.roll(3)
        self.press("Command11")      # fixed ↑
        self.press("Command14", 2)   # free ↑ twice
        self.send()
        self.answer_name("1班")
        line = (f"1班　3 回　固定 1　固定しない 2　記録 {faces}　"
                f"{COMPANION}#faces={faces}&rolls=3&fixed=1&free=2&group=1%E7%8F%AD")
        self.wait_for("return window.__shared.length === 1")
        self.assertEqual(self.js("return window.__shared"), [{"text": line}])
        # asked once: the next press sends at once, under the same name
        self.send()
        self.assertFalse(self.name_asked())
        self.wait_for("return window.__shared.length === 2")
        self.assertEqual(self.js("return window.__shared[1].text"), line)
        # kept with the record: a reload brings back both, and the name is not asked again
        self.press("Command12")  # fixed ↓: back to 0, which the page's wait for its start reads
        self.browser.open(URL, keep_storage=True)
        self.send()
        self.assertFalse(self.name_asked())
        self.wait_for("return window.__shared.length === 1")
        self.assertEqual(self.js("return window.__shared[0].text"),
                         f"1班　3 回　固定 0　固定しない 2　記録 {faces}　"
                         f"{COMPANION}#faces={faces}&rolls=3&fixed=0&free=2&group=1%E7%8F%AD")

    def test_a_refused_share_copies_and_a_closed_sheet_does_nothing(self):
        self.browser.open(URL)
        faces = self.roll(1)
        self.send()
        self.answer_name("")
        self.wait_for("return window.__shared.length === 1")
        self.put_on_clipboard("before")
        self.js("window.__refuse = 'AbortError'")  # the user closed the sheet
        self.send()
        time.sleep(0.3)
        self.assertEqual(self.clipboard(), "before")
        self.assertEqual(self.js("return document.querySelector('.page-toast').textContent"), "")
        self.js("window.__refuse = 'NotAllowedError'")  # nothing took it: the clipboard instead
        self.send()
        self.wait_for("return document.querySelector('.page-toast').textContent")
        self.assertEqual(self.clipboard(),
                         f"1 回　固定 0　固定しない 0　記録 {faces}　"
                         f"{COMPANION}#faces={faces}&rolls=1&fixed=0&free=0")


class ClipboardTest(SharingCase):
    before_page = NO_SHARE_SHEET

    def test_without_a_share_sheet_the_line_goes_to_the_clipboard(self):
        self.browser.open(URL)
        faces = self.roll(2)
        self.press("Command14")
        self.put_on_clipboard("before")
        self.send()
        self.answer_name("")  # no name: the line starts with the rolls
        self.wait_for("return document.querySelector('.page-toast').textContent")
        self.assertEqual(self.js("return document.querySelector('.page-toast').textContent"), COPIED)
        self.assertEqual(self.clipboard(),
                         f"2 回　固定 0　固定しない 1　記録 {faces}　"
                         f"{COMPANION}#faces={faces}&rolls=2&fixed=0&free=1")
        # the name was asked, and an empty one is an answer too
        self.send()
        self.assertFalse(self.name_asked())

    def test_cancel_or_escape_sends_nothing_and_asks_again(self):
        self.browser.open(URL)
        self.put_on_clipboard("before")
        self.send()
        self.answer_name("2班", answer="cancel")
        time.sleep(0.2)
        self.assertEqual(self.clipboard(), "before")
        self.send()
        self.assertTrue(self.name_asked())
        self.browser.press("\ue00c")  # Escape
        time.sleep(0.2)
        self.assertFalse(self.name_asked())
        self.assertEqual(self.clipboard(), "before")
        # the focus is back on 結果を送る
        self.assertEqual(self.js("return document.activeElement.dataset.action"), "send-result")
        # Enter in the field answers
        self.send()
        self.driver.find_element("css selector", "#group-name").send_keys("4班\ue007")
        self.wait_for("return document.querySelector('.page-toast').textContent")
        self.assertEqual(self.clipboard(),
                         f"4班　0 回　固定 0　固定しない 0　{COMPANION}#fixed=0&free=0&group=4%E7%8F%AD")

    def test_a_refused_clipboard_shows_the_line_to_copy_by_hand(self):
        self.browser.open(URL)
        faces = self.roll(1)
        self.js("navigator.clipboard.writeText = () => Promise.reject(new DOMException('no', 'NotAllowedError'))")
        self.send()
        self.answer_name("")
        self.wait_for("return !!document.querySelector('dialog[data-box=result-line][open]')")
        line = f"1 回　固定 0　固定しない 0　記録 {faces}　{COMPANION}#faces={faces}&rolls=1&fixed=0&free=0"
        self.assertEqual(self.js("return document.getElementById('result-line').value"), line)
        # selected, ready for Ctrl+C or a long press
        self.assertEqual(self.js(
            "const t = document.getElementById('result-line');"
            "return document.activeElement === t && t.selectionStart === 0 && t.selectionEnd === t.value.length"),
            True)


class LinkTest(SharingCase):
    before_page = NO_SHARE_SHEET

    def link(self):
        return self.js("const l = document.querySelector('.companion-link');"
                       "l.dispatchEvent(new FocusEvent('focusin')); return l.getAttribute('href')")

    def test_the_link_carries_rolls_counts_record_and_name(self):
        self.browser.open(URL)
        self.assertEqual(self.link(), "companion.html#fixed=0&free=0")
        faces = self.roll(10)
        self.press("Command11", 4)  # fixed ↑ four times
        self.press("Command14", 3)  # free ↑ three times, ↓ once
        self.press("Command13")
        self.assertEqual(self.link(), f"companion.html#faces={faces}&rolls=10&fixed=4&free=2")
        self.send()
        self.answer_name(" 3組 ")
        self.wait_for("return document.querySelector('.page-toast').textContent")
        self.assertEqual(self.link(),
                         f"companion.html#faces={faces}&rolls=10&fixed=4&free=2&group=3%E7%B5%84")

    def test_controls_outside_the_window_are_fingertip_targets(self):
        self.browser.open(URL)
        sizes = self.js(
            "return [...document.querySelectorAll('body > .page-controls [data-action], body > .page-controls a')]"
            ".filter(e => getComputedStyle(e).display !== 'none')"
            ".map(e => { const r = e.getBoundingClientRect();"
            "  return [e.textContent, [r.left, r.top, r.right, r.bottom]]; })")
        self.assertEqual([s[0] for s in sizes], ["結果を送る", "どかし回数の理論（先生用）"])
        window = self.js("const r = document.querySelector('[data-window=Form1]').getBoundingClientRect();"
                         "return [r.left, r.top, r.right, r.bottom]")
        for text, (left, top, right, bottom) in sizes:
            with self.subTest(target=text):
                self.assertGreaterEqual(right - left, 24)
                self.assertGreaterEqual(bottom - top, 24)
                # outside the window: under it or beside it
                self.assertTrue(top >= window[3] or left >= window[2], (text, window))


class AloneTest(unittest.TestCase):
    """The page copied alone into an empty folder, opened from the file with the network off:
    its link opens the companion it carries, with the record."""

    def test_the_page_alone_opens_its_own_companion(self):
        folder = tempfile.mkdtemp(prefix="parking-alone-")
        self.addCleanup(shutil.rmtree, folder, True)
        shutil.copy(PAGE, os.path.join(folder, "page.html"))
        session = browser.Browser()
        self.addCleanup(session.quit)
        driver = session.driver
        session.open("file://" + os.path.join(folder, "page.html"))
        faces = []
        for _ in range(4):
            session.click("Command4")
            time.sleep(0.02)
            session.click("Command1")
            faces.append(driver.execute_script(CAPTION, f"Labme({len(faces) + 1})"))
        session.click("Command11")
        experiment = driver.current_window_handle
        driver.find_element("css selector", ".companion-link").click()
        deadline = time.monotonic() + 10
        while len(driver.window_handles) < 2 and time.monotonic() < deadline:
            time.sleep(0.05)
        companion = [h for h in driver.window_handles if h != experiment][0]
        driver.switch_to.window(companion)
        shown = None
        deadline = time.monotonic() + 15
        while time.monotonic() < deadline:
            shown = driver.execute_script(
                "return document.body && document.body.dataset.ready === 'true' &&"
                " [document.getElementById('faces').value,"
                "  document.getElementById('replay-table').tBodies[0].rows.length,"
                "  document.getElementById('fixed-count').value]")
            if shown and shown[1] == 4:
                break
            time.sleep(0.05)
        self.assertEqual(shown, [",".join(faces), 4, "1"])
        self.assertTrue(driver.current_url.startswith("blob:"), driver.current_url)
        # Its exact figures came and its chart was drawn, in bars of colour: the theory ran in
        # the page it carries, and in the workers it makes from itself.
        drawn = False
        deadline = time.monotonic() + 15
        while not drawn and time.monotonic() < deadline:
            drawn = driver.execute_script(
                "if (document.getElementById('fixed-mark').textContent === '') return false;"
                "const c = document.getElementById('fixed-chart'); const d = c.getContext('2d')"
                ".getImageData(0, 0, c.width, c.height).data;"
                "for (let i = 0; i < d.length; i += 4)"
                "  if (Math.max(d[i], d[i + 1], d[i + 2]) - Math.min(d[i], d[i + 1], d[i + 2]) > 60) return true;"
                "return false")
            time.sleep(0.05)
        self.assertTrue(drawn)
        self.assertEqual([u for u in session.requests() if not u.startswith(("file:", "blob:"))], [])
        # one roll more and the link followed again: the same companion takes the longer record
        driver.switch_to.window(experiment)
        session.click("Command4")
        time.sleep(0.02)
        session.click("Command1")
        faces.append(driver.execute_script(CAPTION, "Labme(5)"))
        driver.find_element("css selector", ".companion-link").click()
        driver.switch_to.window(companion)
        deadline = time.monotonic() + 10
        while time.monotonic() < deadline:
            shown = driver.execute_script("return document.getElementById('faces').value")
            if shown == ",".join(faces):
                break
            time.sleep(0.05)
        self.assertEqual(shown, ",".join(faces))
        self.assertEqual(len(driver.window_handles), 2)


@unittest.skipUnless(shutil.which("zbarimg"), "no QR reader (zbar-tools) here")
class AddressCodeTest(SharingCase):
    before_page = NO_SHARE_SHEET

    def code_read_back(self, folder):
        """What a QR reader reads on the screen as the browser shows it, the code dialog open;
        the code large there, at least half the height of the page's viewport, for the back
        row (its height on the screen, with the zoom the page gives the dialog to fit)."""
        shown = self.js(
            "const c = document.getElementById('address-code'); let zoom = 1;"
            "for (let e = c; e; e = e.parentElement) zoom *= parseFloat(getComputedStyle(e).zoom) || 1;"
            "return [c.getBoundingClientRect().height * zoom, innerHeight]")
        self.assertGreaterEqual(shown[0], shown[1] / 2)
        picture = os.path.join(folder, "screen.png")
        with open(picture, "wb") as f:
            f.write(self.driver.get_screenshot_as_png())
        read = subprocess.run(["zbarimg", "--quiet", "--raw", picture],
                              capture_output=True, text=True, check=False)
        self.assertEqual(read.returncode, 0, read.stderr)
        return read.stdout.strip()

    def test_only_a_served_page_offers_its_address(self):
        self.browser.open(URL)
        self.assertFalse(self.js(
            "return getComputedStyle(document.querySelector('[data-action=show-address]')).display !== 'none'"))

    def test_the_code_read_back_gives_the_address(self):
        folder = tempfile.mkdtemp(prefix="parking-served-")
        self.addCleanup(shutil.rmtree, folder, True)
        shutil.copy(PAGE, os.path.join(folder, "experiment.html"))
        with browser.StaticServer(folder) as origin:
            address = origin + "/experiment.html"
            self.browser.open(address + "#ignored", online=True)
            button = self.driver.find_element("css selector", "[data-action=show-address]")
            self.assertEqual(button.text, "QRコード")
            self.assertGreaterEqual(button.size["height"], 24)
            button.click()
            self.wait_for("return !!document.querySelector('dialog[data-box=address][open]')")
            self.assertEqual(self.js("return document.getElementById('address-text').textContent"),
                             address)
            self.assertEqual(self.code_read_back(folder), address)

    def test_the_companion_shows_the_experiments_address(self):
        # served as the folder is: the experiment as the folder's page, the companion beside it
        folder = tempfile.mkdtemp(prefix="parking-served-")
        self.addCleanup(shutil.rmtree, folder, True)
        shutil.copy(PAGE, os.path.join(folder, "index.html"))
        shutil.copy(os.path.join(os.path.dirname(PAGE), "companion.html"), folder)
        with browser.StaticServer(folder) as origin:
            self.driver.get(origin + "/companion.html#faces=1,2&fixed=0&free=0")
            self.wait_for("return document.body && document.body.dataset.ready === 'true'")
            self.driver.find_element("css selector", "#show-address").click()
            self.wait_for("return document.getElementById('address-box').open")
            self.assertEqual(self.js("return document.getElementById('address-text').textContent"),
                             origin + "/")
            self.assertEqual(self.code_read_back(folder), origin + "/")
        # from a file there is no address to show
        self.driver.get("file://" + os.path.join(os.path.dirname(PAGE), "companion.html"))
        self.wait_for("return document.body && document.body.dataset.ready === 'true'")
        self.assertFalse(self.js("return !document.getElementById('show-address').hidden"))


if __name__ == "__main__":
    unittest.main(verbosity=2)
