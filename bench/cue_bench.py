# SPDX-FileCopyrightText: 2026 The parking-experiment authors
# SPDX-License-Identifier: MIT
"""How long after a press its cue starts, in headless Chromium: the time from the click
event to the start of the cue's AudioBufferSourceNode, for the first cue of a fresh page and
for the presses after it, on 初期化 (pinpon.wav) and on 終了 (endpinpon.wav, answered いいえ);
then again with the CPU slowed 4 times. The audio output is Chromium's own (a fake one when the
machine has no sound device).

usage: cue_bench.py PAGE.html [PRESSES]
"""

import os
import statistics
import sys
import time

sys.path.insert(0, os.path.join(os.path.dirname(__file__), "..", "tests", "web"))
import browser  # noqa: E402

# Before the page's scripts: each click's time stamp, each cue's start, on the same clock.
PROBE = """
window.__clicks = []; window.__starts = [];
document.addEventListener("click", (event) => window.__clicks.push([event.timeStamp, performance.now()]), true);
window.__made = null;
if (window.AudioBufferSourceNode) {
  const start = AudioBufferSourceNode.prototype.start;
  AudioBufferSourceNode.prototype.start = function (...args) {
    window.__starts.push(performance.now());
    return start.apply(this, args);
  };
  // When the output was made and how long that took.
  const Real = window.AudioContext;
  window.AudioContext = function (...args) {
    const begun = performance.now();
    const context = new Real(...args);
    window.__made = [begun, performance.now() - begun];
    return context;
  };
  window.AudioContext.prototype = Real.prototype;
}
"""


def delays(b, button, presses, answer_no=False):
    """Milliseconds from each press to its cue's start."""
    out = []
    for _ in range(presses):
        b.driver.execute_script("window.__clicks = []; window.__starts = [];")
        b.control(button).click()
        deadline = time.monotonic() + 5
        starts = []
        while not starts and time.monotonic() < deadline:
            starts = b.driver.execute_script("return window.__starts")
        clicks = b.driver.execute_script("return window.__clicks")
        if not starts:
            raise RuntimeError(f"no cue started after {button}")
        out.append((starts[0] - clicks[0][0], starts[0] - clicks[0][1]))
        if answer_no:
            b.driver.find_element("css selector", "[data-answer='question:no']").click()
        time.sleep(0.05)
    return out


def run(page, presses, slowdown):
    b = browser.Browser()
    try:
        b.driver.execute_cdp_cmd("Page.addScriptToEvaluateOnNewDocument", {"source": PROBE})
        b.driver.execute_cdp_cmd("Emulation.setCPUThrottlingRate", {"rate": slowdown})
        firsts = []
        for _ in range(3):
            b.open("file://" + os.path.abspath(page))
            time.sleep(0.5)  # a pupil's first press comes later than this after the page is up
            firsts.append(delays(b, "Command2", 1)[0])
        later = delays(b, "Command2", presses)
        exit_cue = delays(b, "Command3", max(3, presses // 3), answer_no=True)
        state = b.driver.execute_script(
            "const c = Module.audio.context; return c ? [c.state, c.sampleRate, c.baseLatency || 0,"
            " window.__made] : ['none', 0, 0, null]")
    finally:
        b.quit()
    return firsts, later, exit_cue, state


def describe(pairs):
    """From the press (the click's time stamp), and from when the page's click handling began."""
    press, handled = [p for p, _ in pairs], [h for _, h in pairs]
    return (f"median {statistics.median(press):5.1f} ms, max {max(press):5.1f} ms"
            f" (of which in the page's handler: median {statistics.median(handled):4.1f},"
            f" max {max(handled):4.1f}; {len(pairs)} presses)")


def main(page, presses):
    for slowdown in (1, 4):
        firsts, later, exit_cue, (state, rate, latency, made) = run(page, presses, slowdown)
        print(f"CPU slowed {slowdown}x: audio output {state}, {rate:.0f} Hz, "
              f"base latency {latency * 1000:.1f} ms; made at {made[0]:.0f} ms after the page "
              f"began, in {made[1]:.0f} ms" if made else "; never made")
        print(f"  first cue of a fresh page, 初期化: {describe(firsts)}")
        print(f"  later presses of 初期化:           {describe(later)}")
        print(f"  presses of 終了:                   {describe(exit_cue)}   (goal <= 20 ms)")


if __name__ == "__main__":
    if len(sys.argv) not in (2, 3):
        sys.exit(__doc__)
    main(sys.argv[1], int(sys.argv[2]) if len(sys.argv) == 3 else 20)
