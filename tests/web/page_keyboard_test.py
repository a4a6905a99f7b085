# SPDX-FileCopyrightText: 2026 The parking-experiment authors
# SPDX-License-Identifier: MIT
"""The page worked from the keyboard, in a real headless Chromium: a held key, Ctrl+C, where
the focus goes after the 40th roll and after the help window, and a cue file that is no WAV.

Environment: PARKING_PAGE (the HTML file).
"""

import os
import sys
import time
import unittest

sys.path.insert(0, os.path.dirname(__file__))
import browser  # noqa: E402

from selenium.webdriver.common.action_chains import ActionChains  # noqa: E402
from selenium.webdriver.common.keys import Keys  # noqa: E402

PAGE = os.path.abspath(os.environ.get("PARKING_PAGE", "build/web/parking-experiment.html"))

# What the keyboard sends for each key, as Chromium's input layer takes it.
KEY_EVENTS = {
    "Enter": {"key": "Enter", "code": "Enter", "windowsVirtualKeyCode": 13, "text": "\r"},
    "Space": {"key": " ", "code": "Space", "windowsVirtualKeyCode": 32, "text": " "},
}

# Records what each copy put on the clipboard, after the page's own handler.
COPY_PROBE = ("window.__copied = [];"
              "window.addEventListener('copy', (e) => window.__copied.push("
              "[e.clipboardData.getData('text/plain'), e.defaultPrevented]));")


class PageKeyboardTest(browser.BrowserTestCase):
    def setUp(self):
        self.browser.open("file://" + PAGE)

    def focused(self):
        return self.js("const e = document.activeElement; return e && e.dataset.control || ''")

    def caption(self, name):
        return self.js("return [...arguments[0].childNodes].filter(n => n.nodeType === 3)"
                       ".map(n => n.data).join('')", self.browser.control(name))

    def focus(self, name):
        self.js("arguments[0].focus()", self.browser.control(name))
        self.assertEqual(self.focused(), name)

    def key(self, name, down=True, repeat=False):
        """One key event through the browser's input, as a keyboard sends it."""
        event = dict(KEY_EVENTS[name], type="keyDown" if down else "keyUp", autoRepeat=repeat)
        if not down:
            event.pop("text")
        self.driver.execute_cdp_cmd("Input.dispatchKeyEvent", event)

    def hold(self, name, repeats):
        self.key(name)
        for _ in range(repeats):
            self.key(name, repeat=True)
        self.key(name, down=False)

    def question_open(self):
        return bool(self.driver.find_elements("css selector", "dialog[open]"))

    def ended(self):
        return bool(self.driver.find_elements("css selector", "[data-control=ended]"))

    # a held key ----------------------------------------------------------------------------

    def test_a_held_key_on_a_counter_counts_once(self):
        for key, after_first, after_second in (("Enter", "1", "2"), ("Space", "3", "4")):
            with self.subTest(key=key):
                self.focus("Command11")
                self.hold(key, 22)
                self.assertEqual(self.caption("Label11"), after_first)
                self.hold(key, 3)
                self.assertEqual(self.caption("Label11"), after_second)

    def test_a_held_enter_on_exit_answers_nothing(self):
        self.browser.click("Command11")
        self.focus("Command3")
        self.key("Enter")
        self.assertTrue(self.question_open())
        self.assertEqual(self.js("return document.activeElement.dataset.answer"), "question:yes")
        for _ in range(15):
            self.key("Enter", repeat=True)
        self.assertTrue(self.question_open(), "a repeat answered the question")
        self.assertFalse(self.ended())
        self.key("Enter", down=False)
        # a fresh press answers: Yes, the default
        self.key("Enter")
        self.key("Enter", down=False)
        self.assertFalse(self.question_open())
        self.assertTrue(self.ended())

    def test_a_held_enter_on_exit_then_no_keeps_the_run(self):
        self.browser.click("Command11")
        self.focus("Command3")
        self.key("Enter")
        for _ in range(15):
            self.key("Enter", repeat=True)
        self.key("Enter", down=False)
        self.driver.find_element("css selector", "[data-answer='question:no']").click()
        self.assertFalse(self.ended())
        self.assertEqual(self.caption("Label11"), "1")

    def test_a_key_let_go_in_another_window_does_not_swallow_the_next_press(self):
        # Enter goes down on ↑, and the pupil switches to another tab before letting it go:
        # the keyup goes there. Back on the page, the next press counts.
        self.focus("Command11")
        self.key("Enter")
        self.assertEqual(self.caption("Label11"), "1")
        page = self.driver.current_window_handle
        self.driver.switch_to.new_window("tab")
        self.driver.close()
        self.driver.switch_to.window(page)
        self.focus("Command11")
        self.key("Enter")
        self.key("Enter", down=False)
        self.assertEqual(self.caption("Label11"), "2")

    # Ctrl+C --------------------------------------------------------------------------------

    def copy(self):
        ActionChains(self.driver).key_down(Keys.CONTROL).send_keys("c").key_up(Keys.CONTROL).perform()
        return self.js("return window.__copied")

    def test_ctrl_c_copies_the_record(self):
        self.js(COPY_PROBE)
        self.assertEqual(self.copy(), [["", True]])  # nothing rolled yet
        for _ in range(3):
            self.browser.click("Command4")
            self.browser.click("Command1")
        faces = [self.caption(f"Labme({i})") for i in range(1, 4)]
        self.assertTrue(all(face in "123456" and len(face) == 1 for face in faces), faces)
        self.js("window.__copied = []")
        self.assertEqual(self.copy(), [[",".join(faces), True]])

    def test_ctrl_c_in_the_help_window_copies_what_is_selected(self):
        self.browser.click("Command4")
        self.browser.click("Command1")
        self.browser.click("Command21")
        self.js(COPY_PROBE)
        self.js("const line = document.querySelectorAll('[data-control=Picture1] > div')[1];"
                "const range = document.createRange(); range.selectNodeContents(line);"
                "getSelection().removeAllRanges(); getSelection().addRange(range);")
        copied = self.copy()
        self.assertEqual(len(copied), 1)
        self.assertFalse(copied[0][1], "the page took over the help window's copy")

    # Ctrl+Z, Ctrl+Y ------------------------------------------------------------------------

    def chord(self, *keys):
        actions = ActionChains(self.driver)
        for key in keys[:-1]:
            actions.key_down(key)
        actions.send_keys(keys[-1])
        for key in reversed(keys[:-1]):
            actions.key_up(key)
        actions.perform()

    def test_ctrl_z_takes_back_and_ctrl_y_makes_again(self):
        self.browser.click("Command4")
        self.browser.click("Command1")
        face = self.caption("Labme(1)")
        self.browser.click("Command11")
        self.browser.click("Command20")
        self.assertEqual((self.caption("Label11"), self.caption("Command20")), ("1", "①"))
        # (keys, ↑'s count, the deepest right bay) after each
        cases = [((Keys.CONTROL, "z"), "1", ""),
                 ((Keys.CONTROL, "z"), "0", ""),
                 ((Keys.CONTROL, "z"), "0", ""),  # the stop is as far as it goes
                 ((Keys.CONTROL, "y"), "1", ""),
                 ((Keys.CONTROL, Keys.SHIFT, "z"), "1", "①"),
                 ((Keys.CONTROL, "y"), "1", "①")]
        for keys, count, bay in cases:
            self.chord(*keys)
            self.assertEqual((self.caption("Label11"), self.caption("Command20")), (count, bay),
                             keys)
            self.assertEqual(self.caption("Labme(1)"), face)

    def test_ctrl_z_in_the_help_window_takes_back_nothing(self):
        self.browser.click("Command11")
        self.browser.click("Command21")
        self.chord(Keys.CONTROL, "z")
        self.assertEqual(self.caption("Label11"), "1")

    # the focus -----------------------------------------------------------------------------

    # HELP opened while the focus was outside the main window (on the companion's link; a
    # click that focuses nothing, as Safari's), then closed: the main window is active and
    # has the focus, so Ctrl+C copies its record.
    def test_closing_help_gives_the_main_window_its_keys_back(self):
        self.js(COPY_PROBE)
        self.browser.click("Command4")
        self.browser.click("Command1")
        face = self.caption("Labme(1)")
        for close in ("[data-window=Form2] .close", "[data-window=Form2] [data-control=Command1]"):
            with self.subTest(close=close):
                self.js("document.querySelector('.companion-link').focus();"
                        "document.querySelector('[data-control=Command21]').click()")
                self.assertTrue(self.browser.help_open())
                self.driver.find_element("css selector", close).click()
                self.assertFalse(self.browser.help_open())
                self.assertEqual(self.js("const e = document.activeElement;"
                                         "return e.closest('[data-window]') &&"
                                         " e.closest('[data-window]').dataset.window"), "Form1")
                self.js("window.__copied = []")
                self.assertEqual(self.copy(), [[face, True]])

    def test_the_focus_after_the_fortieth_roll_goes_to_help(self):
        self.focus("Command4")
        for roll in range(1, 41):
            self.browser.press(" ")
            self.assertEqual(self.focused(), "Command1", f"roll {roll} started")
            self.browser.press(" ")
            self.assertEqual(self.focused(), "Command4" if roll < 40 else "Command21",
                             f"roll {roll} stopped")
        self.assertTrue(all(self.caption(f"Labme({i})") for i in range(1, 41)))
        self.assertFalse(self.browser.control("Command4").is_enabled())
        self.assertFalse(self.browser.control("Command1").is_enabled())

    def test_help_opened_and_closed_by_keyboard_gives_the_focus_back_to_help(self):
        self.focus("Command21")
        for time_round in (1, 2):
            self.browser.press("Enter")
            self.assertTrue(self.browser.help_open(), f"round {time_round}")
            self.assertEqual(self.js("return document.activeElement.closest('[data-window]')"
                                     ".dataset.window"), "Form2")
            self.browser.press("Enter")  # on 閉じる
            self.assertFalse(self.browser.help_open(), f"round {time_round}")
            self.assertEqual(self.focused(), "Command21", f"round {time_round}")


# A cue file that is no WAV, put in place of pinpon.wav before the page reads its cues.
NOT_A_WAVE = """
(() => {
  let module;
  Object.defineProperty(window, "Module", {
    configurable: true,
    get() { return module; },
    set(value) {
      module = value;
      const ready = value.onRuntimeInitialized;
      if (!ready || ready.wrapped) return;
      value.onRuntimeInitialized = function () {
        this.FS.writeFile("/pinpon.wav", "RIFF....WAVEThis is a text file, not a wave.");
        // What reaches the browser's decoder, by size.
        window.__toDecoder = [];
        const load = this.audio.load;
        this.audio.load = function (bytes) {
          window.__toDecoder.push(bytes.length);
          return load.apply(this, arguments);
        };
        return ready.apply(this, arguments);
      };
      value.onRuntimeInitialized.wrapped = true;
    },
  });
})();
"""


class CueThatIsNoWaveTest(unittest.TestCase):
    def test_a_cue_file_that_is_not_a_wav_starts_nothing(self):
        page = browser.Browser()
        try:
            page.driver.execute_cdp_cmd("Page.addScriptToEvaluateOnNewDocument",
                                        {"source": NOT_A_WAVE})
            page.open("file://" + PAGE)
            page.click("Command11")
            page.click("Command2")  # plays pinpon.wav, then initializes
            page.click("Command3")  # plays endpinpon.wav, whole
            page.driver.find_element("css selector", "[data-answer='question:no']").click()
            # decoded and started in the browser's own time, which a busy machine stretches
            deadline = time.monotonic() + 10
            while time.monotonic() < deadline and len(page.cues()) < 1:
                time.sleep(0.05)
            time.sleep(0.3)
            self.assertEqual([round(c["duration"], 1) for c in page.cues()], [0.8])
            # refused before the decoder: only endpinpon.wav was handed to it
            decoded = page.driver.execute_script("return window.__toDecoder")
            self.assertEqual(len(decoded), 1, repr(decoded))
            self.assertGreater(decoded[0], 1000)
            self.assertEqual(page.control("Label11").text, "0")  # Initialize did its work
        finally:
            page.quit()


if __name__ == "__main__":
    unittest.main(verbosity=2)
