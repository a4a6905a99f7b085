# SPDX-FileCopyrightText: 2026 The parking-experiment authors
# SPDX-License-Identifier: MIT
"""The first tap on サイコロころがる that acts, from the start of navigation: real mouse
presses sent through the DevTools protocol (Input.dispatchMouseEvent) every few milliseconds
while the page loads, each load in a fresh browser. The page and a floor page of the same
file size, whose one button reacts to a tap the way サイコロころがる does, are loaded in turn.

A tap acts when the die starts: サイコロ止まる (Command1) is enabled. When the die starts inside
the dispatch of a tap's event, that tap is the one that acted; when it starts outside any
dispatch (a page that takes the taps it was given before it was ready and acts on them later),
the first tap that landed on the button acted. Both are measured from the start of navigation,
as the page's own clock (performance.now) counts."""

import os
import statistics
import sys
import time

sys.path.insert(0, os.path.join(os.path.dirname(__file__), "..", "tests", "web"))
import browser  # noqa: E402

# Before the page's scripts: every tap's time, the tap in whose dispatch the die started, and
# the moment it started.
TAP_PROBE = """
window.__taps = []; window.__actingTap = null; window.__started = null;
const started = () => {
  const stop = document.querySelector('[data-control="Command1"]');
  return !!stop && !stop.disabled;
};
const onButton = (event) => !!(event.target && event.target.closest
  && event.target.closest('[data-control="Command4"]'));
for (const type of ["pointerdown", "mousedown", "pointerup", "mouseup", "click"]) {
  let before = false;
  addEventListener(type, (event) => {
    before = started();
    if (type === "pointerdown") window.__taps.push([event.timeStamp, onButton(event)]);
  }, true);
  addEventListener(type, (event) => {
    if (!before && started() && window.__actingTap === null) window.__actingTap = event.timeStamp;
  }, false);
}
new MutationObserver(() => {
  if (window.__started === null && started()) window.__started = performance.now();
}).observe(document, { subtree: true, childList: true, attributes: true });
"""

RESULT = """(() => {
  if (window.__started === null) return null;
  const paint = performance.getEntriesByName("first-paint")[0];
  return [window.__actingTap, window.__started, paint ? paint.startTime : null, window.__taps];
})()"""

# The floor's button, with a disabled stop button beside it, as the page has them.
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


def evaluate(b, expression):
    reply = b.driver.execute_cdp_cmd("Runtime.evaluate",
                                     {"expression": expression, "returnByValue": True})
    return reply.get("result", {}).get("value")


def one_load(url, point, rate, window_size):
    """(first acting tap, die started, first paint, taps on the button before the acting one
    that were lost after the first paint), all in ms from the start of navigation."""
    b = browser.Browser(window_size=window_size, page_load_strategy="none")
    try:
        b.driver.execute_cdp_cmd("Page.addScriptToEvaluateOnNewDocument", {"source": TAP_PROBE})
        b.driver.execute_cdp_cmd("Network.emulateNetworkConditions", {
            "offline": True, "latency": 0, "downloadThroughput": -1, "uploadThroughput": -1})
        if rate != 1:
            b.driver.execute_cdp_cmd("Emulation.setCPUThrottlingRate", {"rate": rate})
        b.driver.get(url)
        x, y = point
        deadline = time.monotonic() + 30
        sent = 0
        while time.monotonic() < deadline:
            for kind in ("mousePressed", "mouseReleased"):
                b.driver.execute_cdp_cmd("Input.dispatchMouseEvent", {
                    "type": kind, "x": x, "y": y, "button": "left", "clickCount": 1})
            sent += 1
            if sent % 10 == 0:
                result = evaluate(b, RESULT)
                if result:
                    break
            time.sleep(0.002)
        else:
            raise RuntimeError(f"no tap acted on {url}")
        acting, started, paint, taps = result
        if acting is None:  # acted on later: the first tap that reached the button
            acting = next(t for t, on_button in taps if on_button)
        lost = sum(1 for t, on_button in taps
                   if on_button and paint is not None and paint <= t < acting)
        return acting, started, paint, lost
    finally:
        b.quit()


def measure(page, loads, window_size="1500,900"):
    """Medians of the page and the floor, at 1 x and with the CPU slowed 4 x."""
    import tempfile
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
            for _ in range(loads):
                for name, url in (("page", page_url), ("floor", floor_url)):
                    runs[name].append(one_load(url, point, rate, window_size))
            results[rate] = runs
    return results


def median(values):
    """The median of the values that were measured; a first paint that came only after the
    tap had acted is not."""
    values = [v for v in values if v is not None]
    return statistics.median(values) if values else None


def milliseconds(value):
    return "after the tap" if value is None else f"{value:.0f} ms"


def report(results, loads):
    for rate, runs in results.items():
        medians = {name: [median(r[i] for r in rows) for i in range(3)]
                   for name, rows in runs.items()}
        lost = sum(r[3] for r in runs["page"])
        title = "" if rate == 1 else f", CPU slowed {rate}x"
        page, floor = medians["page"], medians["floor"]
        print(f"first tap that acts{title} (median of {loads}): page {page[0]:.0f} ms, "
              f"floor {floor[0]:.0f} ms, ratio {page[0] / floor[0]:.2f}   (goal <= 1.3)")
        print(f"  die started: page {page[1]:.0f} ms, floor {floor[1]:.0f} ms; first paint: "
              f"page {milliseconds(page[2])}, floor {milliseconds(floor[2])}; taps after the first paint that were lost: "
              f"{lost} in {loads} loads")


if __name__ == "__main__":
    if len(sys.argv) not in (2, 3):
        sys.exit("usage: first_tap.py PAGE.html [LOADS]")
    count = int(sys.argv[2]) if len(sys.argv) == 3 else 9
    report(measure(sys.argv[1], count), count)
