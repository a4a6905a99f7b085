# SPDX-FileCopyrightText: 2026 The parking-experiment authors
# SPDX-License-Identifier: MIT
"""Two tabs of the same page file, as a class has it open twice (a second tab, the installed
app beside a tab): each follows what the other changes, within a second and with no action of
its own; a tab that missed a change never writes its older record over the newer one; two
changes at the same moment leave both tabs showing the later one. In headless Chromium and in
headless Firefox, the page from file://.

Environment: PARKING_PAGE (the HTML file).
"""

import os
import re
import sys
import time
import unittest

sys.path.insert(0, os.path.dirname(__file__))
import browser  # noqa: E402
import marionette  # noqa: E402
import page_ready  # noqa: E402

PAGE = os.path.abspath(os.environ.get("PARKING_PAGE", "build/web/parking-experiment.html"))
URL = "file://" + PAGE
KEY = "parking-experiment"

# Everything a user sees of the experiment, in one list.
SCREEN = """
const text = (name) => [...document.querySelector(`[data-control="${name}"]`).childNodes]
  .filter(n => n.nodeType === 3).map(n => n.data).join('');
const shown = (name) =>
  getComputedStyle(document.querySelector(`[data-control="${name}"]`)).visibility === 'visible';
const on = (name) => !document.querySelector(`[data-control="${name}"]`).disabled;
const range = (a, b) => [...Array(b - a + 1).keys()].map(i => i + a);
window.__screen = () => ({
  record: range(1, 40).map(i => text(`Labme(${i})`)),
  counters: [text('Label11'), text('Label15')],
  cars: range(1, 12).filter(i => shown(`car(${i})`)),
  faces: range(1, 6).filter(i => shown(`Image1(${i})`)),
  bays: range(15, 20).map(i => text(`Command${i}`)),
  enabled: [1, 2, 4].filter(i => on(`Command${i}`)),
});
"""

# From now on, every change of the window is logged with the moment it was made and what the
# window then showed.
WATCH = """
window.__seen = [];
new MutationObserver(() => window.__seen.push([Date.now(), JSON.stringify(window.__screen())]))
  .observe(document.querySelector('[data-control=Form1]'),
           { subtree: true, childList: true, characterData: true, attributes: true });
"""

# A tab that hears nothing of the other tabs, as one frozen in the background does not: the
# page's entry for a changed record (the storage event, the page shown again) does nothing.
DEAF = "Module.keptRecordChanged = () => {};"

# Every write to the storage, with the moment it was made to a fraction of a millisecond, and
# every change the other tabs made, with what the storage held before it.
WRITES = """
window.__writes = [];
const setItem = Storage.prototype.setItem;
Storage.prototype.setItem = function (key, value) {
  window.__writes.push([performance.timeOrigin + performance.now(), value]);
  return setItem.call(this, key, value);
};
window.__heard = [];
addEventListener("storage", (event) => window.__heard.push([event.oldValue, event.newValue]));
"""



def counts(text):
    """The two move counts of a kept record, fixed bays first."""
    return [re.search(rf"^{name} (\d+)$", text, re.M).group(1)
            for name in ("fixedMoveCount", "freeMoveCount")]


class TwoTabs:
    """The tests, over a browser that has two tabs of the page: a (opened first) and b."""

    def wait_until_built(self):
        deadline = time.monotonic() + 10
        while time.monotonic() < deadline:
            # not the document a reload is about to replace
            if self.js("if (window.__reloading) return false;" + page_ready.RUNNING):
                self.js(SCREEN)
                return
            time.sleep(0.05)
        self.fail("the page was not built")

    def screen(self):
        return self.js("return window.__screen()")

    def stored(self):
        return self.js(f"return localStorage.getItem('{KEY}')")

    def click(self, *names):
        for name in names:
            self.js(f"document.querySelector('[data-window=Form1] [data-control=\"{name}\"]')"
                    ".click()")

    def roll(self, times=1):
        for _ in range(times):
            self.click("Command4", "Command1")

    def follows(self, watcher, actor, *clicks):
        """The actor's clicks; the watcher, left alone, shows the actor's screen within a second
        of the last of them."""
        self.switch(watcher)
        self.js(WATCH)
        self.switch(actor)
        for click in clicks:
            click()
        done = self.js("return Date.now()")
        wanted = self.screen()
        time.sleep(1.5)
        self.switch(watcher)
        self.assertEqual(self.screen(), wanted)
        final = self.js("return JSON.stringify(window.__screen())")
        times = [t for t, seen in self.js("return window.__seen") if seen == final]
        self.assertTrue(times, "the watching tab changed only when it was looked at")
        print(f"\nshown {times[0] - done} ms after the last click had returned", file=sys.stderr)
        self.assertLessEqual(times[0] - done, 1000, "shown more than a second after the change")
        return wanted

    def test_each_tab_follows_the_other(self):
        a, b = self.tabs
        # b plays three rolls, counts two moves on the left and parks car ① on the right.
        after_b = self.follows(a, b, lambda: self.roll(3),
                               lambda: self.click("Command11", "Command11", "Command15"))
        self.assertEqual(len([face for face in after_b["record"] if face]), 3)
        self.assertEqual(after_b["counters"], ["2", "0"])
        self.assertEqual(after_b["bays"], ["①", "", "", "", "", ""])
        # a, which never had a click, takes one move back, parks ① in its second bay and rolls:
        # on b's record, which b then follows.
        after_a = self.follows(b, a, lambda: self.click("Command12", "Command16"), self.roll)
        self.assertEqual(after_a["record"][:3], after_b["record"][:3])
        self.assertIn(after_a["record"][3], list("123456"))
        self.assertEqual(after_a["counters"], ["1", "0"])
        self.assertEqual(after_a["bays"], ["①", "①", "", "", "", ""])
        # b reloaded shows the record both agree on.
        self.switch(b)
        self.js("window.__reloading = true; location.reload()")
        self.wait_until_built()
        self.assertEqual(self.screen(), after_a)
        # Initialize in one is a fresh start in the other.
        fresh = self.follows(a, b, lambda: self.click("Command2"))
        self.assertEqual(fresh["record"], [""] * 40)
        self.assertEqual(fresh["counters"], ["0", "0"])
        self.assertIsNone(self.stored())

    def test_a_tab_that_missed_a_change_does_not_write_over_it(self):
        a, b = self.tabs
        self.switch(a)
        self.js(DEAF)
        self.switch(b)
        self.roll(2)
        self.click("Command11")
        newer = self.screen()
        kept = self.stored()
        self.assertEqual(counts(kept), ["1", "0"])
        time.sleep(1.0)
        self.switch(a)
        self.assertEqual(self.screen()["record"], [""] * 40, "a heard of the change after all")
        # ↓ aimed at a's older record: the newer record comes up instead, and stays kept.
        self.click("Command12")
        self.assertEqual(self.screen(), newer)
        self.assertEqual(self.stored(), kept)
        # The next ↓ is aimed at what a shows now.
        self.click("Command12")
        self.assertEqual(self.screen()["counters"], ["0", "0"])
        self.assertEqual(self.screen()["record"], newer["record"])
        self.assertEqual(counts(self.stored()), ["0", "0"])

    def test_two_tabs_changed_at_the_same_moment_both_show_the_later(self):
        a, b = self.tabs
        for tab in (a, b):
            self.switch(tab)
            self.js(WRITES)
            self.js(WATCH)
        at = self.js("return Date.now() + 1500")
        for tab, button in ((a, "Command11"), (b, "Command14")):
            self.switch(tab)
            self.js(f"setTimeout(() => {{ window.__clickedAt = performance.timeOrigin + "
                    f"performance.now(); document.querySelector('[data-control={button}]')"
                    f".click(); }}, {at} - Date.now())")
        time.sleep(max(0.0, (at + 1300) / 1000 - time.time()))
        writes, heard, shown, clicked = [], [], [], []
        for tab in (a, b):
            self.switch(tab)
            writes += self.js("return window.__writes")
            heard += self.js("return window.__heard")
            clicked.append(self.js("return window.__clickedAt"))
            # What the tab showed a moment after the writes, before it was looked at.
            seen = [s for t, s in self.js("return window.__seen") if t <= at + 1200]
            self.assertTrue(seen, "the tab did not change")
            shown.append(seen[-1])
        print(f"\nclicks {abs(clicked[0] - clicked[1]):.1f} ms apart, {len(writes)} writes",
              file=sys.stderr)
        self.assertTrue(writes, "neither tab wrote")
        # The later is the one the storage took last. Two tabs' writes well under a millisecond
        # apart may reach it in either order: the storage event the other tab heard says which
        # (it holds what the storage had before); the moments the tabs wrote are the fallback.
        later = max(writes, key=lambda w: w[0])[1]
        values = [value for _, value in writes]
        after = [new for old, new in heard if old in values and new in values and old != new]
        if after:
            self.assertEqual(len(set(after)), 1, "the tabs heard the writes in two orders")
            later = after[0]
        self.assertEqual(self.stored(), later)
        self.assertEqual(shown[0], shown[1])
        self.assertEqual(self.screen(), self.js("return JSON.parse(arguments[0])", shown[1]))
        self.assertEqual(self.screen()["counters"], counts(later))


@unittest.skipUnless(os.path.exists(browser.CHROMIUM), "no Chromium here")
class ChromiumTwoTabsTest(TwoTabs, browser.BrowserTestCase):
    def setUp(self):
        self.browser.open(URL)
        a = self.driver.current_window_handle
        self.driver.switch_to.new_window("tab")
        self.driver.get(URL)
        self.tabs = (a, self.driver.current_window_handle)
        self.wait_until_built()
        self.switch(a)
        self.wait_until_built()

    def tearDown(self):
        self.switch(self.tabs[1])
        self.driver.close()
        self.switch(self.tabs[0])

    def switch(self, tab):
        self.driver.switch_to.window(tab)


@unittest.skipUnless(marionette.FIREFOX, "no Firefox here")
class FirefoxTwoTabsTest(TwoTabs, unittest.TestCase):
    @classmethod
    def setUpClass(cls):
        # Timers of a tab in the background as prompt as in front, so that both tabs can be
        # changed at one moment.
        cls.firefox = marionette.Firefox(prefs={
            "dom.min_background_timeout_value": 0,
            "dom.min_background_timeout_value_without_budget_throttling": 0,
            "dom.timeout.enable_budget_timer_throttling": False})

    @classmethod
    def tearDownClass(cls):
        cls.firefox.quit()

    def js(self, script, *args):
        return self.firefox.command("WebDriver:ExecuteScript",
                                    {"script": script, "args": list(args)})["value"]

    def setUp(self):
        f = self.firefox
        f.open(URL)
        self.js("localStorage.clear()")
        f.open(URL)
        a = f.command("WebDriver:GetWindowHandle", {})["value"]
        b = f.command("WebDriver:NewWindow", {"type": "tab"})["handle"]
        self.switch(b)
        f.open(URL)
        self.tabs = (a, b)
        self.wait_until_built()
        self.switch(a)
        self.wait_until_built()

    def tearDown(self):
        self.switch(self.tabs[1])
        self.firefox.command("WebDriver:CloseWindow", {})
        self.switch(self.tabs[0])

    def switch(self, tab):
        self.firefox.command("WebDriver:SwitchToWindow", {"handle": tab})


if __name__ == "__main__":
    unittest.main(verbosity=2)
