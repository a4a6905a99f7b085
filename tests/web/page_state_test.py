# SPDX-FileCopyrightText: 2026 The parking-experiment authors
# SPDX-License-Identifier: MIT
"""The page keeps its experiment across a reload, Back and a closed tab, clears it at 初期化 and
at the end of a run, works on without storage, and says stops and counts in a live region.
Headless Chromium, the page from file:// with the network off.

Environment: PARKING_PAGE (the HTML file).
"""

import os
import sys
import time
import unittest

sys.path.insert(0, os.path.dirname(__file__))
import browser  # noqa: E402

PAGE = os.path.abspath(os.environ.get("PARKING_PAGE", "build/web/parking-experiment.html"))
URL = "file://" + PAGE
KEY = "parking-experiment"

# Before the page's scripts: a browser whose storage is refused, and one whose storage is full.
STORAGE_REFUSED = """
Object.defineProperty(window, "localStorage", {
  get() { throw new DOMException("The operation is insecure.", "SecurityError"); } });
"""
STORAGE_FULL = """
Storage.prototype.setItem = function () {
  throw new DOMException("The quota has been exceeded.", "QuotaExceededError"); };
"""

# The page's notes beside its window, by name.
NOT_KEPT = ("このブラウザーには記録を保存できません。ページを閉じたり再読み込みしたりすると、"
            "ここでの実験は消えます。")
OTHER_VERSION_KEPT = ("このブラウザーには、別の版のこのページが保存した記録があります。"
                      "その記録を消さないように、ここでの実験は保存しません。"
                      "ページを閉じたり再読み込みしたりすると消えます。")
NOTES = """
const window1 = document.querySelector('[data-window=Form1]').getBoundingClientRect();
return [...document.querySelectorAll('body > .notes [data-note]')].map(note => {
  const r = note.getBoundingClientRect();
  const apart = r.right <= window1.left || r.left >= window1.right ||
                r.bottom <= window1.top || r.top >= window1.bottom;
  return [note.dataset.note, note.textContent, apart && r.width > 0 && r.height > 0];
});
"""

# Everything a user sees of the experiment, in one list.
SCREEN = """
const text = (name) => [...document.querySelector(`[data-control="${name}"]`).childNodes]
  .filter(n => n.nodeType === 3).map(n => n.data).join('');
const shown = (name) =>
  getComputedStyle(document.querySelector(`[data-control="${name}"]`)).visibility === 'visible';
const on = (name) => !document.querySelector(`[data-control="${name}"]`).disabled;
const range = (a, b) => [...Array(b - a + 1).keys()].map(i => i + a);
return {
  record: range(1, 40).map(i => text(`Labme(${i})`)),
  counters: [text('Label11'), text('Label15')],
  cars: range(1, 12).filter(i => shown(`car(${i})`)),
  faces: range(1, 6).filter(i => shown(`Image1(${i})`)),
  bays: range(15, 20).map(i => text(`Command${i}`)),
  enabled: [1, 2, 4].filter(i => on(`Command${i}`)),
};
"""


class PageStateTest(browser.BrowserTestCase):
    def setUp(self):
        self.browser.open(URL)

    def click(self, name):
        self.browser.click(name)

    def screen(self):
        return self.js(SCREEN)

    def stored(self):
        return self.js(f"return localStorage.getItem('{KEY}')")

    def wait_until_shown(self, timeout=10.0):
        """After a reload or Back: the window built, whatever its counters read."""
        deadline = time.monotonic() + timeout
        while time.monotonic() < deadline:
            if self.js("const l = document.querySelector('[data-control=Label11]');"
                       "return !!l && l.textContent !== '' && document.fonts.status === 'loaded'"):
                return
            time.sleep(0.05)
        self.fail("the page did not come back")

    def roll(self):
        self.click("Command4")
        self.click("Command1")

    def a_few_steps(self):
        """Three rolls, bay 1 stepped to ②, bay 6 to ①, car ① parked and its picture clicked
        away (every free bay now reads blank, showing what it showed), two moves counted on the
        left, one on the right."""
        for _ in range(3):
            self.roll()
        for name in ("Command15", "Command15", "Command20", "Command5", "car(1)", "Command11",
                     "Command11", "Command14"):
            self.click(name)

    def test_a_reload_and_back_bring_the_experiment_back(self):
        self.a_few_steps()
        before = self.screen()
        faces = before["record"][:3]
        self.assertTrue(all(face in "123456" and face for face in faces), before)
        self.assertEqual(before["record"][3:], [""] * 37)
        self.assertEqual(before["counters"], ["2", "1"])
        self.assertEqual(before["cars"], [7, 12])
        self.assertEqual(before["bays"], ["②", "", "", "", "", "①"])
        self.assertEqual(before["faces"], [int(faces[2])])
        self.assertEqual(before["enabled"], [2, 4])

        self.driver.refresh()
        self.wait_until_shown()
        self.assertEqual(self.screen(), before, "after a reload")

        self.driver.get("about:blank")
        self.driver.back()
        self.wait_until_shown()
        self.assertEqual(self.screen(), before, "after Back")

        # It goes on as before: every free bay reads blank after the picture's click, so bay 1
        # steps from ② to ①; bay ① of the fixed lot is still parked, its picture gone; the next
        # stop writes the fourth cell.
        self.click("Command15")
        self.assertEqual(self.screen()["bays"][0], "①")
        self.click("Command5")
        self.assertNotIn(1, self.screen()["cars"])
        self.click("Command5")
        self.assertIn(1, self.screen()["cars"])
        self.roll()
        self.assertIn(self.screen()["record"][3], list("123456"))
        self.click("Command11")
        self.assertEqual(self.screen()["counters"], ["3", "1"])

    def test_a_tab_closed_and_opened_again_brings_it_back(self):
        self.a_few_steps()
        before = self.screen()
        first = self.driver.current_window_handle
        self.driver.switch_to.new_window("tab")
        self.driver.close()  # the new, empty tab goes; then the page's own
        self.driver.switch_to.window(first)
        self.driver.switch_to.new_window("tab")
        second = self.driver.current_window_handle
        self.driver.switch_to.window(first)
        self.driver.close()
        self.driver.switch_to.window(second)
        self.driver.get(URL)
        self.wait_until_shown()
        self.assertEqual(self.screen(), before)

    def test_a_die_rolling_at_the_reload_comes_back_standing(self):
        self.roll()
        face = self.screen()["record"][0]
        self.click("Command4")
        self.driver.refresh()
        self.wait_until_shown()
        after = self.screen()
        self.assertEqual(after["record"], [face] + [""] * 39)
        self.assertEqual(after["faces"], [int(face)])
        self.assertEqual(after["enabled"], [2, 4], "standing: 初期化 and サイコロころがる usable")
        time.sleep(0.1)
        self.assertEqual(self.screen()["faces"], [int(face)], "no timer runs")

    def test_a_full_record_comes_back_with_the_roll_button_off(self):
        for _ in range(40):
            self.roll()
        self.driver.refresh()
        self.wait_until_shown()
        after = self.screen()
        self.assertTrue(all(after["record"]))
        self.assertEqual(after["enabled"], [2])

    def test_initialize_and_the_end_of_the_run_clear_it(self):
        self.assertIsNone(self.stored(), "a fresh page keeps nothing")
        self.a_few_steps()
        self.assertTrue(self.stored().startswith("parking-experiment 1\n"))
        self.click("Command2")
        self.assertIsNone(self.stored())
        self.driver.refresh()
        self.browser.wait_until_built()
        fresh = self.screen()
        self.assertEqual(fresh["record"], [""] * 40)
        self.assertEqual((fresh["counters"], fresh["cars"], fresh["faces"]),
                         (["0", "0"], [], [1]))

        self.roll()
        self.assertIsNotNone(self.stored())
        self.click("Command3")
        self.driver.find_element("css selector", "[data-answer='question:yes']").click()
        self.assertIsNotNone(self.stored(), "the record stays kept at the end of a run")
        self.driver.find_element("css selector", "[data-answer='ended:new']").click()
        self.browser.wait_until_built()
        self.assertIsNone(self.stored(), "a new run keeps nothing")
        self.assertEqual(self.screen()["record"], [""] * 40)

    # 元に戻す ---------------------------------------------------------------------------------

    def undo_control(self):
        return self.driver.find_element("css selector", "[data-control=undo]")

    def notice(self):
        return self.driver.find_element("css selector", "[data-control=initialized]")

    def outside_the_window(self, element):
        """The element's box, and whether it lies clear of the main window."""
        return self.js("const e = arguments[0].getBoundingClientRect();"
                       "const w = document.querySelector('[data-window=Form1]')"
                       ".getBoundingClientRect();"
                       "const clear = e.right <= w.left || e.left >= w.right || e.bottom <= w.top"
                       " || e.top >= w.bottom;"
                       "return [Math.floor(e.width), Math.floor(e.height), clear,"
                       " !arguments[0].closest('[data-window]')]", element)

    def test_initialize_then_undo_with_the_notice_and_a_reload(self):
        undo = self.undo_control()
        self.assertEqual(undo.text, "元に戻す")
        width, height, clear, outside = self.outside_the_window(undo)
        self.assertTrue(clear and outside, "元に戻す lies outside the window")
        self.assertGreaterEqual(min(width, height), 24)
        self.assertFalse(undo.is_enabled(), "nothing to take back yet")
        self.assertFalse(self.notice().is_displayed())

        self.a_few_steps()
        before, kept = self.screen(), self.stored()
        self.assertTrue(undo.is_enabled())
        self.click("Command2")
        self.assertEqual(self.screen()["record"], [""] * 40)
        self.assertIsNone(self.stored())
        notice = self.notice()
        self.assertTrue(notice.is_displayed())
        self.assertEqual(notice.get_attribute("role"), "status")
        self.assertIn("初期化しました", notice.text)
        self.assertEqual(notice.find_element("css selector", "button").text, "元に戻す")
        self.assertTrue(self.outside_the_window(notice)[2:] == [True, True])
        time.sleep(10.5)
        self.assertTrue(notice.is_displayed(), "the notice stays at least 10 s")

        notice.find_element("css selector", "button").click()
        self.assertEqual(self.screen(), before, "初期化 taken back whole")
        self.assertEqual(self.stored(), kept, "and the kept record with it")
        self.assertFalse(notice.is_displayed())
        self.driver.refresh()
        self.wait_until_shown()
        self.assertEqual(self.screen(), before, "after a reload")

    def test_undo_goes_back_to_the_last_stop_and_no_further(self):
        self.roll()
        rolled = self.screen()
        steps = ["Command15", "Command5", "Command11", "car(7)"]
        screens = []
        for name in steps:
            screens.append(self.screen())
            self.click(name)
        undo = self.undo_control()
        for expected in reversed(screens):
            undo.click()
            self.assertEqual(self.screen(), expected)
        self.assertEqual(self.screen(), rolled)
        self.assertFalse(undo.is_enabled())
        self.assertIsNotNone(self.stored(), "the stop's face stays kept")

    def test_the_notice_goes_once_its_undo_would_take_back_something_else(self):
        self.a_few_steps()
        self.click("Command2")
        self.assertTrue(self.notice().is_displayed())
        self.click("Command11")
        self.assertFalse(self.notice().is_displayed())

    def test_end_yes_then_go_on_with_the_record(self):
        self.a_few_steps()
        before, kept = self.screen(), self.stored()
        self.click("Command3")
        self.driver.find_element("css selector", "[data-answer='question:yes']").click()
        notice = self.driver.find_element("css selector", "[data-control=ended]")
        answers = notice.find_elements("css selector", "button")
        self.assertEqual([a.text for a in answers], ["この記録で続ける", "新しく始める"])
        self.assertEqual(self.js("return document.activeElement.dataset.answer"),
                         "ended:continue")
        self.assertEqual(self.stored(), kept)
        answers[0].click()
        self.assertEqual(self.driver.find_elements("css selector", "[data-control=ended]"), [])
        self.assertEqual(len(self.driver.find_elements("css selector", "[data-window=Form1]")), 1)
        self.assertEqual(self.screen(), before)
        self.assertEqual(len(self.driver.find_elements("css selector", "[data-control=undo]")), 1)
        # It goes on: the next stop writes the fourth cell, and the record is kept as before.
        self.roll()
        self.assertIn(self.screen()["record"][3], list("123456"))
        self.click("Command11")
        self.assertEqual(self.screen()["counters"], ["3", "1"])
        after = self.screen()
        self.driver.refresh()
        self.wait_until_shown()
        self.assertEqual(self.screen(), after)

    def test_end_goes_on_without_storage_too(self):
        """Storage that stops taking writes part-way: the record goes on from what the page
        shows, not from the older one the browser still holds, and its note is not said twice."""
        self.roll()
        self.click("Command11")
        self.js("Storage.prototype.setItem = function () {"
                " throw new DOMException('full', 'QuotaExceededError'); };")
        self.click("Command11")
        before = self.screen()
        self.assertEqual(before["counters"], ["2", "0"])
        self.click("Command3")
        self.driver.find_element("css selector", "[data-answer='question:yes']").click()
        self.driver.find_element("css selector", "[data-answer='ended:continue']").click()
        self.assertEqual(self.screen(), before)
        self.assertEqual(len(self.driver.find_elements("css selector", "[data-note=notKept]")), 1)

    def test_text_that_is_not_the_pages_is_ignored(self):
        for text in ("", "parking-experiment 2\n", "parking-experiment 1\ndiceFace 9\n",
                     "{\"diceFace\": 3}"):
            with self.subTest(text=text):
                self.js(f"localStorage.setItem('{KEY}', arguments[0])", text)
                self.driver.refresh()
                self.browser.wait_until_built()
                self.assertEqual(self.screen()["record"], [""] * 40)
                self.assertEqual(self.driver.find_elements("css selector", "dialog[open]"), [])

    def test_a_record_of_another_version_is_left_as_it_is(self):
        # as a newer page might keep it, with fields this one does not know
        newer = "parking-experiment 2\ngroup 1班\nrecordedFaces 3 5 1\nundo 4\nend\n"
        self.js(f"localStorage.setItem('{KEY}', arguments[0])", newer)
        for visit in ("the first visit", "after a reload"):
            with self.subTest(visit):
                self.driver.refresh()
                self.browser.wait_until_built()
                self.assertEqual(self.screen()["record"], [""] * 40)
                # The run goes on in the page, 初期化 included, and the record stays.
                self.roll()
                self.click("Command11")
                self.click("Command15")
                after = self.screen()
                self.assertIn(after["record"][0], list("123456"))
                self.assertEqual((after["counters"], after["bays"][0]), (["1", "0"], "①"))
                self.assertEqual(self.stored(), newer)
                self.click("Command2")
                self.roll()
                self.assertEqual(self.stored(), newer)
                self.assertEqual(self.js(NOTES), [["otherVersionKept", OTHER_VERSION_KEPT, True]])
        # Nor does ending the run end that record.
        self.click("Command3")
        self.driver.find_element("css selector", "[data-answer='question:yes']").click()
        self.assertEqual(self.stored(), newer)
        # Nor does starting a new one.
        self.driver.find_element("css selector", "[data-answer='ended:new']").click()
        self.browser.wait_until_built()
        self.assertEqual(self.stored(), newer)

    def test_the_live_region_says_the_roll_and_the_counts(self):
        region = self.driver.find_element("css selector", "[data-control=liveRegion]")
        self.assertEqual(region.get_attribute("aria-live"), "polite")
        self.assertEqual(region.get_attribute("textContent"), "")
        said = lambda: region.get_attribute("textContent")  # noqa: E731
        for roll in (1, 2):
            self.roll()
            face = self.screen()["record"][roll - 1]
            self.assertEqual(said(), f"{roll} 回目：サイコロの目は {face}")
        cases = [("Command11", "固定するとき：どかし回数 1"),
                 ("Command11", "固定するとき：どかし回数 2"),
                 ("Command12", "固定するとき：どかし回数 1"),
                 ("Command14", "固定しないとき：どかし回数 1"),
                 ("Command13", "固定しないとき：どかし回数 0"),
                 ("Command13", "固定しないとき：どかし回数 0")]
        for button, expected in cases:
            with self.subTest(button=button, expected=expected):
                self.click(button)
                self.assertEqual(said(), expected)
        # The second ↓ at 0 is said again: a new element, not the same text left in place.
        self.assertEqual(len(region.find_elements("css selector", "div")), 1)
        # Nothing else is said: the lots and the start of a roll leave the region alone.
        for name in ("Command5", "Command15", "Command4"):
            self.click(name)
            self.assertEqual(said(), "固定しないとき：どかし回数 0")
        # Seen by no one.
        self.assertEqual(self.js("const r = arguments[0].getBoundingClientRect();"
                                 "return [r.width, r.height]", region), [1, 1])


class StorageUnavailableTest(unittest.TestCase):
    """Storage refused or full: the experiment works exactly as with it, only nothing is kept."""

    def run_with(self, probe):
        b = browser.Browser()
        caption = lambda name: b.driver.execute_script(  # noqa: E731
            "return [...arguments[0].childNodes].filter(n => n.nodeType === 3)"
            ".map(n => n.data).join('')", b.control(name))
        try:
            b.driver.execute_cdp_cmd("Page.addScriptToEvaluateOnNewDocument", {"source": probe})
            b.open(URL)
            notes = lambda: b.driver.execute_script(NOTES)  # noqa: E731
            self.assertEqual(notes(), [], "nothing to say before there is something to keep")
            b.control("Command4").click()
            b.control("Command1").click()
            face = caption("Labme(1)")
            self.assertIn(face, list("123456"))
            self.assertEqual(notes(), [["notKept", NOT_KEPT, True]])
            b.control("Command11").click()
            b.control("Command16").click()
            b.control("Command2").click()
            b.control("Command14").click()
            self.assertEqual((caption("Labme(1)"), caption("Label11"), caption("Label15")),
                             ("", "0", "1"))
            self.assertEqual(notes(), [["notKept", NOT_KEPT, True]], "said once")
            self.assertEqual(b.driver.find_elements("css selector", "dialog[open]"), [])
            severe = [e for e in b.driver.get_log("browser") if e["level"] == "SEVERE"]
            self.assertEqual(severe, [])
            b.driver.refresh()
            b.wait_until_built()  # a fresh experiment: Label15 reads 0 again
            self.assertEqual(caption("Label15"), "0")
        finally:
            b.quit()

    def test_storage_refused(self):
        self.run_with(STORAGE_REFUSED)

    def test_storage_full(self):
        self.run_with(STORAGE_FULL)


if __name__ == "__main__":
    unittest.main(verbosity=2)
