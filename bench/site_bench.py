# SPDX-FileCopyrightText: 2026 The parking-experiment authors
# SPDX-License-Identifier: MIT
"""Start-up of the served folder beside the one-file page, in one run of headless Chromium:
load to the first painted die face of the one file from file://, and of the folder from a web
server on this machine: its first visit, then the later starts from the copy the service
worker keeps, with the server up and with it stopped; each as a fresh start and as a reload.

usage: site_bench.py SITE_FOLDER PAGE.html [LOADS]
"""

import os
import statistics
import sys
import time

sys.path.insert(0, os.path.join(os.path.dirname(__file__), "..", "tests", "web"))
import browser  # noqa: E402


def starts(b, url, loads, before="about:blank"):
    """Load to the first face, and to the page's last byte, in ms: (median, min) each. Each
    load follows a visit to `before`: a blank page makes it a fresh start, in a process of
    its own; the same address makes it a reload, in the process already there."""
    faces, bytes_in = [], []
    for _ in range(loads):
        b.driver.get(before)
        b.driver.get(url)
        deadline = time.monotonic() + 10
        face = None
        while face is None and time.monotonic() < deadline:
            face = b.driver.execute_script("return window.__firstFace")
        if face is None:
            raise RuntimeError(f"no face painted in {url}")
        faces.append(face)
        bytes_in.append(b.driver.execute_script(
            "return performance.getEntriesByType('navigation')[0].responseEnd"))
    return (statistics.median(faces), min(faces)), (statistics.median(bytes_in), min(bytes_in))


# Before the page's scripts: the time of the first frame painted with the die face in it.
FIRST_FACE = """
window.__firstFace = null;
new MutationObserver((changes, observer) => {
  if (!document.querySelector('[data-control="Image1(1)"]')) return;
  observer.disconnect();
  requestAnimationFrame(() => setTimeout(() => { window.__firstFace = performance.now(); }, 0));
}).observe(document, { childList: true, subtree: true });
"""


def worker_in_control(b, timeout=10):
    deadline = time.monotonic() + timeout
    while time.monotonic() < deadline:
        if b.driver.execute_script("return !!navigator.serviceWorker.controller"):
            return
        time.sleep(0.05)
    raise RuntimeError("the service worker never took control")


def main(site, page, loads):
    b = browser.Browser()
    try:
        b.driver.execute_cdp_cmd("Page.addScriptToEvaluateOnNewDocument",
                                 {"source": FIRST_FACE})
        b.driver.execute_cdp_cmd("Network.emulateNetworkConditions", {
            "offline": False, "latency": 0, "downloadThroughput": -1, "uploadThroughput": -1})
        single_path = "file://" + os.path.abspath(page)
        single = starts(b, single_path, loads)
        single_again = starts(b, single_path, loads, single_path + "?before")
        server = browser.StaticServer(site)
        url = server.__enter__() + "/"
        try:
            first = starts(b, url, 1)
            worker_in_control(b)
            cached_up = starts(b, url, loads)
            cached_again = starts(b, url, loads, url + "?before")
        finally:
            server.__exit__(None, None, None)
        cached_down = starts(b, url, loads)
    finally:
        b.quit()

    def row(name, figures):
        (median, least), (bytes_median, bytes_least) = figures
        print(f"  {name:<34} {median:6.0f} ms ({least:3.0f})   {bytes_median:4.0f} ms ({bytes_least:.0f})")

    print(f"median of {loads} loads (min):    to the first face   to the page's last byte")
    print(" a fresh start (from a blank page):")
    row("one file, file://", single)
    row("folder, first visit (one load)", first)
    row("folder, cached, server up", cached_up)
    row("folder, cached, server stopped", cached_down)
    print(" a reload (from the same address):")
    row("one file, file://", single_again)
    row("folder, cached, server up", cached_again)
    print(f"first face, cached (server up) / one file: fresh {cached_up[0][0] / single[0][0]:.2f},"
          f" reload {cached_again[0][0] / single_again[0][0]:.2f}")
    size = sum(os.path.getsize(os.path.join(site, n)) for n in os.listdir(site))
    print(f"folder: {len(os.listdir(site))} files, {size / 1e6:.2f} MB")


if __name__ == "__main__":
    if len(sys.argv) not in (3, 4):
        sys.exit(__doc__)
    main(sys.argv[1], sys.argv[2], int(sys.argv[3]) if len(sys.argv) == 4 else 15)
