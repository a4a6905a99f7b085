# SPDX-FileCopyrightText: 2026 The parking-experiment authors
# SPDX-License-Identifier: MIT
"""The first tap on サイコロころがる that acts, from the start of navigation, with real taps
sent from the start of navigation on (tests/web/taps.py), each load in a fresh browser. The
page and a floor page of the same file size, whose one button reacts to a tap the way
サイコロころがる does, are loaded in turn, at 1 x and with the CPU slowed 4 x: the page first
in one pair and the floor first in the next, so that neither is always the one that starts
while the machine still gives back what the browser before it used.

usage: first_tap.py PAGE.html [LOADS]"""

import os
import statistics
import sys
import tempfile

sys.path.insert(0, os.path.join(os.path.dirname(__file__), "..", "tests", "web"))
import browser  # noqa: E402
import taps  # noqa: E402

# The floor's button, with a disabled stop button, as the page has them, among 157 elements.
FLOOR = """<!DOCTYPE html>
<html><head><meta charset="utf-8"><title>floor</title><style>
#Form1 { position: absolute; left: 0; top: 0; width: 100%; height: 100%; background: #eee; }
#Form1 > * { position: absolute; box-sizing: border-box; }
</style></head><body><div id="Form1" data-control="Form1"></div><script>
const form = document.getElementById("Form1");
for (let i = 0; i < 157; ++i) {
  const cell = document.createElement(i === 0 ? "canvas" : i % 3 ? "div" : "button");
  cell.style.left = (i % 10) * 49 + "px"; cell.style.top = Math.floor(i / 10) * 36 + "px";
  cell.style.width = "45px"; cell.style.height = "32px";
  cell.dataset.control = i === 0 ? "Image1(1)" : "cell" + i;
  if (i % 3 && i) cell.textContent = String(i);
  form.appendChild(cell);
}
const roll = document.createElement("button"), stop = document.createElement("button");
roll.dataset.control = "Command4"; stop.dataset.control = "Command1"; stop.disabled = true;
roll.textContent = "roll"; stop.textContent = "stop";
Object.assign(roll.style, { left: "@LEFT@px", top: "@TOP@px", width: "@WIDTH@px", height: "@HEIGHT@px", zIndex: 1 });
Object.assign(stop.style, { left: "0px", top: "580px", width: "60px", height: "20px" });
form.append(roll, stop);
const faces = [...form.children].slice(0, 6);
let shown = 0;
roll.addEventListener("click", () => {
  roll.disabled = true; stop.disabled = false;
  setInterval(() => {
    faces[shown].style.visibility = "hidden";
    shown = (shown + 1) % 6;
    faces[shown].style.visibility = "visible";
  }, 10);
});
</script><!--@PADDING@--></body></html>
"""

FIELDS = ("acting", "started", "firstPaint")


def floor_page(size, button):
    left, top, width, height = (str(round(v)) for v in button)
    text = (FLOOR.replace("@LEFT@", left).replace("@TOP@", top)
            .replace("@WIDTH@", width).replace("@HEIGHT@", height))
    bare = text.replace("@PADDING@", "")
    padding = max(0, size - len(bare.encode("utf-8")))
    return text.replace("@PADDING@", "x" * padding)


def button_box(url, window_size):
    """Where サイコロころがる lies once the page is built: (left, top, width, height)."""
    b = browser.Browser(window_size=window_size)
    try:
        b.open(url)
        return b.driver.execute_script(
            "const r = document.querySelector('[data-window=Form1] [data-control=Command4]')"
            ".getBoundingClientRect(); return [r.left, r.top, r.width, r.height];")
    finally:
        b.quit()


def one_load(url, point, rate, window_size):
    b = browser.Browser(window_size=window_size, page_load_strategy="none")
    try:
        b.driver.execute_cdp_cmd("Page.addScriptToEvaluateOnNewDocument", {"source": taps.PROBE})
        b.driver.execute_cdp_cmd("Network.emulateNetworkConditions", {
            "offline": True, "latency": 0, "downloadThroughput": -1, "uploadThroughput": -1})
        if rate != 1:
            b.driver.execute_cdp_cmd("Emulation.setCPUThrottlingRate", {"rate": rate})
        result = taps.tap_while_loading(b.driver, url, point)
        # Taps on the button, pressed once the window was drawn, that did nothing.
        result["lost"] = sum(1 for t, on_button in result["taps"]
                             if on_button and result["painted"] <= t < result["acting"])
        return result
    finally:
        b.quit()


def measure(page, loads, window_size="1500,900"):
    """Every load of the page and of the floor, at 1 x and with the CPU slowed 4 x."""
    page_url = "file://" + os.path.abspath(page)
    box = button_box(page_url, window_size)
    point = (box[0] + box[2] / 2, box[1] + box[3] / 2)
    results = {}
    with tempfile.TemporaryDirectory() as folder:
        floor = os.path.join(folder, "floor.html")
        with open(floor, "w", encoding="utf-8") as f:
            f.write(floor_page(os.path.getsize(page), box))
        floor_url = "file://" + floor
        for rate in (1, 4):
            runs = {"page": [], "floor": []}
            pair = (("page", page_url), ("floor", floor_url))
            for load in range(loads):
                for name, url in pair if load % 2 == 0 else reversed(pair):
                    runs[name].append(one_load(url, point, rate, window_size))
            results[rate] = runs
    return results


def median(values):
    """The median of what was measured: a first paint that came only after the tap had acted
    was not."""
    values = [v for v in values if v is not None]
    return statistics.median(values) if values else None


def quartiles(values):
    """The middle half of what was measured, as "low to high" in ms: the spread of the loads
    (the first acting tap falls before or after the start-up work that is running when it
    comes, so the loads spread widely)."""
    values = sorted(v for v in values if v is not None)
    if len(values) < 4:
        return "too few loads"
    low, _, high = statistics.quantiles(values, n=4)
    return f"{low:.0f} to {high:.0f} ms"


def milliseconds(value):
    return "after the tap" if value is None else f"{value:.0f} ms"


def report(results, loads):
    for rate, runs in results.items():
        page, floor = ({field: median(r[field] for r in runs[name]) for field in FIELDS}
                       for name in ("page", "floor"))
        lost = sum(r["lost"] for r in runs["page"])
        title = "" if rate == 1 else f", CPU slowed {rate}x"
        print(f"first tap that acts{title} (median of {loads}): page {page['acting']:.0f} ms, "
              f"floor {floor['acting']:.0f} ms, ratio {page['acting'] / floor['acting']:.2f}"
              f"   (goal <= 1.3)")
        print(f"  middle half of the loads: page {quartiles(r['acting'] for r in runs['page'])}, "
              f"floor {quartiles(r['acting'] for r in runs['floor'])}")
        print(f"  die started: page {page['started']:.0f} ms, floor {floor['started']:.0f} ms; "
              f"first paint: page {milliseconds(page['firstPaint'])}, floor "
              f"{milliseconds(floor['firstPaint'])}; taps on the drawn window that did nothing: "
              f"{lost} in {loads} loads")


if __name__ == "__main__":
    if len(sys.argv) not in (2, 3):
        sys.exit(__doc__)
    count = int(sys.argv[2]) if len(sys.argv) == 3 else 9
    report(measure(sys.argv[1], count), count)
