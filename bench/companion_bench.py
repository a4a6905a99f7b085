# SPDX-FileCopyrightText: 2026 The parking-experiment authors
# SPDX-License-Identifier: MIT
"""The companion page in headless Chromium at 1024 x 704, beside a floor page of the same file
size: the time from the start of navigation to the charts drawn with the exact figures for 40
rolls (medians of LOADS loads each, the page and the floor alternated, each load measured
after one of its own, at 1 x and with the CPU slowed 4 x), then the exact figures for 40 and 200 rolls as the worker works them out (timed
on the page's thread here, where they would block it), and 10,000 simulated classes in the
worker from the button's press to the result shown (the first run makes the worker, so both
the first and a later run are timed).

usage: companion_bench.py COMPANION.html [LOADS]
"""

import os
import statistics
import sys
import tempfile
import time

sys.path.insert(0, os.path.join(os.path.dirname(__file__), "..", "tests", "web"))
import browser  # noqa: E402

# Before the page's scripts: once the text under the first chart is written and the chart
# itself drawn (the page marks its canvas data-drawn), the next frame's time: the first task
# after that frame (__drawn), and the first urgent one (__rendered), which comes before any
# task the page had queued, such as the rest of its file to read.
DRAWN = """
window.__drawn = null;
window.__rendered = null;
new MutationObserver((changes, observer) => {
  const mark = document.getElementById("fixed-mark");
  const chart = document.getElementById("fixed-chart");
  if (mark && mark.textContent !== "" && chart && chart.dataset.drawn) {
    observer.disconnect();
    requestAnimationFrame(() => {
      setTimeout(() => { window.__drawn = performance.now(); }, 0);
      scheduler.postTask(() => { window.__rendered = performance.now(); }, { priority: "user-blocking" });
    });
  }
}).observe(document, { characterData: true, subtree: true, childList: true, attributes: true });
"""

# The floor: a chart drawn and its text written by the page's own first script, the rest of
# the file a script of the same size that only defines a string, as the page's program is
# mostly its embedded module.
FLOOR = """<!DOCTYPE html>
<html lang="ja"><head><meta charset="utf-8"><title>floor</title></head><body>
<canvas id="fixed-chart" width="600" height="300" data-drawn="true"></canvas><p id="fixed-mark"></p>
<script>
const g = document.getElementById("fixed-chart").getContext("2d");
for (let m = 0; m < 40; ++m) g.fillRect(10 + m * 14, 300 - 7 * Math.min(m, 40 - m), 12, 7 * Math.min(m, 40 - m));
document.getElementById("fixed-mark").textContent = "drawn";
</script>
<script>const padding = "@PADDING@";</script>
</body></html>
"""

SIMULATE = """
const done = arguments[0];
const start = performance.now();
const button = document.getElementById("simulate");
button.click();
const watch = () => button.disabled ? setTimeout(watch, 1) : done(performance.now() - start);
watch();
"""


def floor_page(size):
    bare = FLOOR.replace("@PADDING@", "")
    return FLOOR.replace("@PADDING@", "A" * max(0, size - len(bare.encode("utf-8"))))


def wait(b, script, timeout=30):
    deadline = time.monotonic() + timeout
    while time.monotonic() < deadline:
        value = b.driver.execute_script(script)
        if value is not None:
            return value
        time.sleep(0.005)
    raise RuntimeError("timed out: " + script)


def main(page, loads):
    b = browser.Browser()
    folder = tempfile.mkdtemp(prefix="companion-floor-")
    try:
        d = b.driver
        d.execute_cdp_cmd("Emulation.setDeviceMetricsOverride",
                          {"width": 1024, "height": 704, "deviceScaleFactor": 1, "mobile": False})
        d.execute_cdp_cmd("Page.addScriptToEvaluateOnNewDocument", {"source": DRAWN})
        floor = os.path.join(folder, "floor.html")
        with open(floor, "w", encoding="utf-8") as f:
            f.write(floor_page(os.path.getsize(page)))
        urls = {"page": "file://" + os.path.abspath(page), "floor": "file://" + floor}
        print(f"companion.html: {os.path.getsize(page) / 1024:.0f} KiB, "
              f"floor {os.path.getsize(floor) / 1024:.0f} KiB")
        for slowdown in (1, 4):
            d.execute_cdp_cmd("Emulation.setCPUThrottlingRate", {"rate": slowdown})
            times = {"page": [], "floor": []}
            rendered = {"page": [], "floor": []}
            for _ in range(loads):
                for name, url in urls.items():
                    # Each load measured follows one of the same page, not measured: one that
                    # followed the other page would run while the browser still gave back what
                    # that page had used (the floor took 6 to 8 ms longer at 4 x after the
                    # companion than after itself).
                    for _ in range(2):
                        d.get("about:blank")
                        d.get(url)
                        drawn = wait(b, "return window.__drawn")
                    times[name].append(drawn)
                    rendered[name].append(wait(b, "return window.__rendered"))
            page_ms, floor_ms = (statistics.median(times[n]) for n in ("page", "floor"))
            print(f"CPU {slowdown} x: to the charts drawn, page median {page_ms:.0f} ms, "
                  f"floor {floor_ms:.0f} ms, ratio {page_ms / floor_ms:.2f} ({loads} loads each)")
            page_ms, floor_ms = (statistics.median(rendered[n]) for n in ("page", "floor"))
            print(f"  to the end of that frame's work, before what the page had queued: page "
                  f"{page_ms:.0f} ms, floor {floor_ms:.0f} ms, ratio {page_ms / floor_ms:.2f}")
        d.execute_cdp_cmd("Emulation.setCPUThrottlingRate", {"rate": 1})
        d.get(urls["page"])
        wait(b, "return window.__drawn")
        for rolls in (40, 200):
            # another number of rolls each time, so that nothing is reused
            d.execute_script("Module.exactFigures(arguments[0] - 1)", rolls)
            ms = d.execute_script("const t = performance.now(); Module.exactFigures(arguments[0]);"
                                  " return performance.now() - t", rolls)
            print(f"exact figures for {rolls} rolls: {ms:.0f} ms (in the worker, off the page's thread)")
        d.set_script_timeout(60)
        first = d.execute_async_script(SIMULATE)
        later = statistics.median(d.execute_async_script(SIMULATE) for _ in range(5))
        print(f"10,000 classes in the worker: first {first:.0f} ms (worker made), "
              f"later median {later:.0f} ms")
    finally:
        b.quit()


if __name__ == "__main__":
    if len(sys.argv) not in (2, 3):
        sys.exit(__doc__)
    main(sys.argv[1], int(sys.argv[2]) if len(sys.argv) == 3 else 10)
