# SPDX-FileCopyrightText: 2026 The parking-experiment authors
# SPDX-License-Identifier: MIT
"""Real taps from the start of navigation on: mouse presses and releases sent through the
DevTools protocol (Input.dispatchMouseEvent) every few milliseconds at one point while a page
loads, until the die has started. The page's own clock (performance.now, from the start of
navigation) times each tap by its press, the first frame in which the main window was drawn,
and the tap that started the die.

A tap acts when サイコロ止まる (Command1) becomes enabled. When that happens inside the dispatch
of one of a tap's events, that tap acted; when it happens outside any dispatch (a page that
takes taps before it is ready and acts on them later), the first tap that landed on
サイコロころがる (Command4) did."""

import time

# Before the page's scripts.
PROBE = """
window.__taps = []; window.__actingEvent = null; window.__started = null; window.__painted = null;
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
    if (!before && started() && window.__actingEvent === null) window.__actingEvent = event.timeStamp;
  }, false);
}
new MutationObserver(() => {
  if (window.__started === null && started()) window.__started = performance.now();
  if (window.__painted === null && document.querySelector('[data-control="Command4"]')) {
    window.__painted = -1;
    // Drawn by the time a task queued from the frame's callback runs.
    requestAnimationFrame(() => setTimeout(() => { window.__painted = performance.now(); }, 0));
  }
}).observe(document, { subtree: true, childList: true, attributes: true });
"""

RESULT = """(() => {
  if (window.__started === null || window.__painted === null || window.__painted < 0) return null;
  const paint = performance.getEntriesByName("first-paint")[0];
  return {acting: window.__actingEvent, started: window.__started, painted: window.__painted,
          firstPaint: paint ? paint.startTime : null, taps: window.__taps};
})()"""


def evaluate(driver, expression):
    reply = driver.execute_cdp_cmd("Runtime.evaluate",
                                   {"expression": expression, "returnByValue": True})
    return reply.get("result", {}).get("value")


def tap(driver, point):
    for kind in ("mousePressed", "mouseReleased"):
        driver.execute_cdp_cmd("Input.dispatchMouseEvent", {
            "type": kind, "x": point[0], "y": point[1], "button": "left", "clickCount": 1})


def tap_while_loading(driver, url, point, timeout=30):
    """Opens `url` in a browser made with page_load_strategy "none" and PROBE added to every
    new document, tapping at `point` until the die has started. A dict: the acting tap's
    press ("acting"), the die's start ("started"), the window's first frame ("painted"), the
    page's first paint ("firstPaint"), all in ms from the start of navigation, and every tap
    as [press, on サイコロころがる] ("taps")."""
    driver.get(url)
    deadline = time.monotonic() + timeout
    sent = 0
    while time.monotonic() < deadline:
        tap(driver, point)
        sent += 1
        if sent % 10 == 0:
            result = evaluate(driver, RESULT)
            if result:
                break
        time.sleep(0.002)
    else:
        raise RuntimeError(f"no tap started the die in {url}")
    taps = result["taps"]
    if result["acting"] is None:  # acted on later: the first tap that reached the button
        result["acting"] = next(t for t, on_button in taps if on_button)
    else:  # a tap is timed by its press; the die may have started at its release
        result["acting"] = max(t for t, _ in taps if t <= result["acting"])
    return result
