# SPDX-FileCopyrightText: 2026 The parking-experiment authors
# SPDX-License-Identifier: MIT
"""The browser edition beside floor pages, in headless Chromium: the first tap on サイコロころがる
that acts, from the start of navigation, at 1 x and with the CPU slowed 4 times (a low-end
Chromebook; first_tap.py); the file's size; timer ticks per second while the die rolls, and
the CPU time per tick (medians of five rolls each, the floor's and the page's alternated). The floor is a bare page with 157 absolutely positioned elements and a
button whose tap starts a 10 ms interval making two visibility changes, nothing of the program
in it (first_tap.py), padded with a comment to the page's own file size so that both have as
many bytes to read.

usage: page_bench.py PAGE.html [LOADS]
"""

import os
import statistics
import sys
import tempfile
import time

sys.path.insert(0, os.path.join(os.path.dirname(__file__), "..", "tests", "web"))
import browser  # noqa: E402
import first_tap  # noqa: E402

# Where the floor's one button lies while its ticks are counted.
FLOOR_BUTTON = (72, 256, 145, 33)

# Counts visibility writes to the die faces: two per tick.
COUNT_TICKS = """
window.__writes = 0;
const faces = [...document.querySelectorAll('[data-control^="Image1("], [data-control^="cell"]')]
  .slice(0, 6);
const observer = new MutationObserver((changes) => { window.__writes += changes.length; });
for (const face of faces) observer.observe(face, { attributes: true, attributeFilter: ["style"] });
"""


def task_seconds(b):
    metrics = b.driver.execute_cdp_cmd("Performance.getMetrics", {})["metrics"]
    return {m["name"]: m["value"] for m in metrics}["TaskDuration"]


# The rolls whose ticks are counted, each page's, and how long each is counted for.
ROLLS = 5
ROLL_SECONDS = 2.0


def rolling(b, start, seconds):
    b.driver.execute_script(COUNT_TICKS)
    start()
    time.sleep(0.3)
    writes0 = b.driver.execute_script("return window.__writes")
    cpu0, wall0 = task_seconds(b), time.monotonic()
    time.sleep(seconds)
    writes1 = b.driver.execute_script("return window.__writes")
    cpu1, wall1 = task_seconds(b), time.monotonic()
    ticks = (writes1 - writes0) / 2
    return ticks / (wall1 - wall0), (cpu1 - cpu0) / ticks * 1e6 if ticks else float("nan")


def medians(rolls):
    """The median ticks per second and CPU per tick of (ticks per second, CPU per tick) rolls."""
    return tuple(statistics.median(figure) for figure in zip(*rolls))


def quartiles(rolls):
    cpu = sorted(c for _, c in rolls)
    low, _, high = statistics.quantiles(cpu, n=4)
    return f"{low:.0f} to {high:.0f} us"


# Every text of the page measured in the embedded font and in the desktop's IPAPGothic (when
# the machine has it), each at the size it is shown at.
TEXT_WIDTHS = """
const texts = [...document.querySelectorAll('[data-window] .label, [data-window] button,'
  + ' [data-control=Picture1] > div')].filter(e => e.textContent.trim());
const probe = document.createElement('span');
probe.style.cssText = 'position:absolute;visibility:hidden;white-space:pre';
document.body.appendChild(probe);
const width = (element, family) => {
  const style = getComputedStyle(element);
  probe.style.font = style.fontWeight + ' ' + style.fontSize + ' ' + family;
  probe.style.fontFeatureSettings = style.fontFeatureSettings;
  probe.textContent = element.textContent;
  return probe.getBoundingClientRect().width;
};
const rows = texts.map(e => [width(e, '"Page Gothic"'), width(e, 'IPAPGothic'),
                             e.closest('[data-control=Picture1]') ? 1 : 0]);
probe.style.font = '15px IPAPGothic, serif'; probe.textContent = 'あいうabc';
const installed = probe.getBoundingClientRect().width;
probe.style.font = '15px serif';
const serif = probe.getBoundingClientRect().width;
probe.remove();
return [installed !== serif, rows,
        document.querySelector('[data-control=Picture1]').getBoundingClientRect().width];
"""


def text_widths(b):
    b.control("Command21").click()
    local, rows, box = b.driver.execute_script(TEXT_WIDTHS)
    ratios = [page / desktop for page, desktop, _ in rows if desktop > 0]
    help_rows = [(page, desktop) for page, desktop, is_help in rows if is_help]
    return local, len(rows), statistics.mean(ratios), min(ratios), max(ratios), \
        max(p for p, _ in help_rows), max(d for _, d in help_rows), box


def main(page, loads):
    taps = first_tap.measure(page, loads)
    b = browser.Browser()
    try:
        b.driver.execute_cdp_cmd("Performance.enable", {})
        b.driver.execute_cdp_cmd("Network.emulateNetworkConditions", {
            "offline": True, "latency": 0, "downloadThroughput": -1, "uploadThroughput": -1})
        with tempfile.TemporaryDirectory() as folder:
            floor = os.path.join(folder, "floor.html")
            with open(floor, "w", encoding="utf-8") as f:
                f.write(first_tap.floor_page(os.path.getsize(page), FLOOR_BUTTON))
            page_url, floor_url = "file://" + os.path.abspath(page), "file://" + floor
            floor_size = os.path.getsize(floor)

            # One roll's figure wanders by a factor of two here from roll to roll: the
            # medians of several, the floor's and the page's alternated.
            floor_rolls, page_rolls = [], []
            for _ in range(ROLLS):
                b.driver.get(floor_url)
                floor_rolls.append(rolling(b, lambda: b.driver.find_element(
                    "css selector", '[data-control="Command4"]').click(), ROLL_SECONDS))
                b.open(page_url)
                page_rolls.append(rolling(b, lambda: b.control("Command4").click(), ROLL_SECONDS))
            widths = text_widths(b)
    finally:
        b.quit()

    size = os.path.getsize(page)
    print(f"page file:                 {size / 1e6:.2f} MB   (goal < 1 MB)")
    print(f"floor file:                {floor_size / 1e6:.2f} MB")
    first_tap.report(taps, loads)
    (page_ticks, page_cpu), (floor_ticks, floor_cpu) = medians(page_rolls), medians(floor_rolls)
    print(f"ticks per second rolling:  page {page_ticks:.1f}, floor {floor_ticks:.1f}   (goal >= 99)")
    print(f"CPU per tick (median of {ROLLS} rolls of {ROLL_SECONDS:.0f} s): page {page_cpu:.0f} us, "
          f"floor {floor_cpu:.0f} us, ratio {page_cpu / floor_cpu:.2f}   (goal <= 1.2)")
    print(f"  middle half of the rolls: page {quartiles(page_rolls)}, floor {quartiles(floor_rolls)}")
    local, count, mean, low, high, help_page, help_desktop, box = widths
    if local:
        print(f"text widths, embedded Noto Sans CJK JP (palt) / IPAPGothic, {count} texts: "
              f"mean {mean:.3f}, min {low:.3f}, max {high:.3f}")
        print(f"widest help line: {help_page:.0f} px embedded, {help_desktop:.0f} px IPAPGothic "
              f"(Picture1: 601 px by design, {box:.0f} px as grown to fit)")
    else:
        print("text widths: IPAPGothic is not installed here, nothing to compare with")


if __name__ == "__main__":
    if len(sys.argv) not in (2, 3):
        sys.exit(__doc__)
    main(sys.argv[1], int(sys.argv[2]) if len(sys.argv) == 3 else 15)
