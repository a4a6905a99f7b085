# SPDX-FileCopyrightText: 2026 The parking-experiment authors
# SPDX-License-Identifier: MIT
"""Checks that a browser which enlarges text (a minimum font size, a zoom of the text alone)
clips no caption of the page's windows, and that the scene grows instead. A test case mixes in
TextSizeChecks and provides

    js(script)              runs a script in the page and returns its value (no arguments)
    set_viewport(w, h)      makes the page's viewport w × h CSS px
    open_page()             opens the page with a fresh experiment and waits until it is built
    wait_for(script)        waits until the script returns true
    enlarged()              makes the browser enlarge text once the page is open, where the
                            engine can only be told so then (Firefox's text zoom); else nothing
    cases                   (width, height, scale) for each screen: the main window's scale there,
                            worked out by hand
"""

import time

import screen_checks

MAIN = screen_checks.MAIN

# The smallest text in the windows is 12 px: the main window's 9 pt buttons (終了, HELP, 初期化)
# at 96 dpi, the help window's close button and title, the question's text and buttons. A
# minimum font size M then needs the scene at M / 12 at least, in every engine: one that holds
# the minimum against the size drawn (Firefox) would enlarge any text drawn smaller, one that
# holds it against the size given (Chromium, WebKit) is met by laying the windows out larger.
#
# The fill scales (see screen_checks): at 1366 × 641 the window fits at 1; at 1920 × 1080 with
# the row of view controls beside it (168 px wide) at (1080 - 16) / 608 = 1.75.
FILL = {(1366, 641): 1.0, (1920, 1080): 1064 / 608}

# Every text of a window against the box of its control, in the control's own CSS px (before
# its window's scale): how far the text's box (its advance, and its line's ascent and descent)
# reaches past the inside of the control's border, where it does by more than the tolerance.
#
# The tolerance is 1 px. As designed, at 1:1, the widest caption (ロタミナの実験, 21 px bold in
# its 233 px label) reaches 0.19 px past its border, and the engines round the boxes to their
# layout units (1/64 px, 1/60 in Firefox); a text the browser enlarges past its box by a
# minimum of 18 px reaches 2.5 px past it and more (the help window's 15 px lines in lines of
# 16 px, 道路 at 16 px in its 17 px high label) and up to 67 px (the rules' 15 px captions).
OVERFLOWING = """
const within = {scope};
const out = [];
for (const scope of document.querySelectorAll(within)) {
  const owner = scope.closest('[data-window], dialog, .ended') || scope;
  const name = owner.dataset.window || owner.dataset.box || owner.dataset.control;
  for (const e of scope.querySelectorAll('.label, button, .caption, .message, .printed > div, .ended > div')) {
    const texts = [...e.childNodes].filter(n => n.nodeType === 3 && n.data.trim() !== '');
    if (!texts.length) continue;
    const range = document.createRange();
    range.setStartBefore(texts[0]);
    range.setEndAfter(texts[texts.length - 1]);
    const t = range.getBoundingClientRect(), r = e.getBoundingClientRect();
    const units = e.offsetWidth / r.width; // the control's own px per px of these boxes
    const s = getComputedStyle(e);
    const inside = { left: r.left * units + parseFloat(s.borderLeftWidth),
                     right: r.right * units - parseFloat(s.borderRightWidth),
                     top: r.top * units + parseFloat(s.borderTopWidth),
                     bottom: r.bottom * units - parseFloat(s.borderBottomWidth) };
    const past = Math.max(inside.left - t.left * units, t.right * units - inside.right,
                          inside.top - t.top * units, t.bottom * units - inside.bottom);
    if (past > 1)
      out.push(`${name} ${e.dataset.control || e.className || e.tagName} ` +
               `"${texts.map(n => n.data).join('').trim().slice(0, 10)}" ${past.toFixed(2)} px past`);
  }
}
return out;
"""

MAIN_SCALE = ("const r = " + screen_checks.BOX + "(document.querySelector('body > [data-window=Form1]'));"
              f"return [r.width / {MAIN[0]}, r.height / {MAIN[1]}]")


class TextSizeChecks:
    def overflowing(self, scope):
        return self.js(OVERFLOWING.replace("{scope}", repr(scope)))

    def click(self, selector):
        self.js(f"document.querySelector({selector!r}).click()")

    def test_no_caption_is_clipped_and_the_scene_grows(self):
        for width, height, scale in self.cases:
            with self.subTest(screen=f"{width} × {height}"):
                self.set_viewport(width, height)
                self.open_page()
                self.enlarged()
                # the scene at its scale, grown where the browser's text asks for it
                deadline = time.monotonic() + 10
                while abs(self.js(MAIN_SCALE)[0] - scale) > 0.005 and time.monotonic() < deadline:
                    time.sleep(0.05)
                self.assertEqual(self.overflowing("body > [data-window=Form1]"), [])
                across, down = self.js(MAIN_SCALE)
                self.assertAlmostEqual(across, scale, delta=0.005)
                self.assertAlmostEqual(down, scale, delta=0.005)
                # a scene grown past the screen: scrolled to the end, the row of controls over
                # the screen's corner leaves the scene's last line uncovered
                if self.js("return document.documentElement.scrollHeight > innerHeight"):
                    row_top, scene_bottom = self.js(screen_checks.ROW_TOP_AND_SCENE_BOTTOM_AT_THE_END)
                    self.assertGreaterEqual(row_top, scene_bottom - 0.5)
                    self.js("scrollTo(0, 0)")

                # the page's own box, outside the windows: laid out by the browser alone
                self.click("[data-action=send-result]")
                self.wait_for("return !!document.querySelector('dialog[data-box=group-name][open]')")
                self.assertEqual(self.overflowing("dialog[data-box=group-name]"), [])
                self.click("dialog[data-box=group-name] [data-outside-answer=cancel]")

                self.click("[data-window=Form1] [data-control=Command21]")
                self.wait_for("return !!document.querySelector('[data-window=Form2] .printed > div')")
                self.assertEqual(self.overflowing("body > [data-window=Form2]"), [])
                self.click("[data-window=Form2] [data-control=Command1]")

                self.click("[data-window=Form1] [data-control=Command3]")
                self.wait_for("return !!document.querySelector('dialog[data-box=question][open]')")
                self.assertEqual(self.overflowing("dialog[data-box=question]"), [])
                self.click("dialog[data-box=question] [data-answer='question:yes']")
                self.wait_for("return !!document.querySelector('body > .ended')")
                self.assertEqual(self.overflowing("body > .ended"), [])
