# SPDX-FileCopyrightText: 2026 The parking-experiment authors
# SPDX-License-Identifier: MIT
"""Start-up of the served folder beside the one-file page, in one run of headless Chromium:
load to the first painted die face of the one file from file://, and of the folder from a web
server on this machine: its first visit, then the later starts from the copy the service
worker keeps, with the server up and with it stopped.

usage: site_bench.py SITE_FOLDER PAGE.html [LOADS]
"""

import os
import statistics
import sys
import time

sys.path.insert(0, os.path.join(os.path.dirname(__file__), "..", "tests", "web"))
import browser  # noqa: E402
import page_bench  # noqa: E402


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
                                 {"source": page_bench.FIRST_FACE})
        b.driver.execute_cdp_cmd("Network.emulateNetworkConditions", {
            "offline": False, "latency": 0, "downloadThroughput": -1, "uploadThroughput": -1})
        single = page_bench.first_face_ms(b, "file://" + os.path.abspath(page), loads)
        server = browser.StaticServer(site)
        url = server.__enter__() + "/"
        try:
            first = page_bench.first_face_ms(b, url, 1)
            worker_in_control(b)
            cached_up = page_bench.first_face_ms(b, url, loads)
        finally:
            server.__exit__(None, None, None)
        cached_down = page_bench.first_face_ms(b, url, loads)
    finally:
        b.quit()

    def row(name, figures):
        median, least = figures
        print(f"  {name:<40} {median:6.0f} ms ({least:.0f})")

    print(f"load to first face (median of {loads}, min):")
    row("one file, file://", single)
    row("folder, first visit (one load)", first)
    row("folder, cached, server up", cached_up)
    row("folder, cached, server stopped", cached_down)
    print(f"  ratio cached (server up) / one file:   {cached_up[0] / single[0]:.2f}")
    size = sum(os.path.getsize(os.path.join(site, n)) for n in os.listdir(site))
    print(f"folder: {len(os.listdir(site))} files, {size / 1e6:.2f} MB")


if __name__ == "__main__":
    if len(sys.argv) not in (3, 4):
        sys.exit(__doc__)
    main(sys.argv[1], sys.argv[2], int(sys.argv[3]) if len(sys.argv) == 4 else 15)
