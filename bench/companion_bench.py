# SPDX-FileCopyrightText: 2026 The parking-experiment authors
# SPDX-License-Identifier: MIT
"""The companion page in headless Chromium at 1024 x 704: the file's size, load to the charts
drawn with the exact figures (median and least of LOADS loads from file://), the exact
figures for 40 and 200 rolls on the page's own thread, and 10,000 simulated classes in the
worker from the button's press to the result shown (the first run makes the worker, so both
the first and a later run are timed).

usage: companion_bench.py COMPANION.html [LOADS]
"""

import os
import statistics
import sys
import time

sys.path.insert(0, os.path.join(os.path.dirname(__file__), "..", "tests", "web"))
import browser  # noqa: E402

# Before the page's scripts: when the page says it is ready, the next frame's time.
READY = """
window.__ready = null;
new MutationObserver((changes, observer) => {
  if (document.body && document.body.dataset.ready === "true") {
    observer.disconnect();
    requestAnimationFrame(() => setTimeout(() => { window.__ready = performance.now(); }, 0));
  }
}).observe(document, { attributes: true, subtree: true, childList: true });
"""

SIMULATE = """
const done = arguments[0];
const start = performance.now();
const status = document.getElementById("simulation-status");
const button = document.getElementById("simulate");
button.click();
const watch = () => button.disabled ? setTimeout(watch, 1) : done(performance.now() - start);
watch();
"""


def wait(b, script, timeout=20):
    deadline = time.monotonic() + timeout
    while time.monotonic() < deadline:
        value = b.driver.execute_script(script)
        if value is not None:
            return value
        time.sleep(0.005)
    raise RuntimeError("timed out: " + script)


def main(page, loads):
    b = browser.Browser()
    try:
        d = b.driver
        d.execute_cdp_cmd("Emulation.setDeviceMetricsOverride",
                          {"width": 1024, "height": 704, "deviceScaleFactor": 1, "mobile": False})
        d.execute_cdp_cmd("Page.addScriptToEvaluateOnNewDocument", {"source": READY})
        url = "file://" + os.path.abspath(page)
        times = []
        for _ in range(loads):
            d.get("about:blank")
            d.get(url)
            times.append(wait(b, "return window.__ready"))
        print(f"companion.html: {os.path.getsize(page) / 1024:.0f} KiB")
        print(f"load to charts drawn: median {statistics.median(times):.0f} ms, "
              f"least {min(times):.0f} ms ({loads} loads)")
        for rolls in (40, 200):
            # another number of rolls each time, so that nothing is reused
            d.execute_script("Module.exactFigures(arguments[0] - 1)", rolls)
            ms = d.execute_script("const t = performance.now(); Module.exactFigures(arguments[0]);"
                                  " return performance.now() - t", rolls)
            print(f"exact figures for {rolls} rolls: {ms:.0f} ms")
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
