# SPDX-FileCopyrightText: 2026 The parking-experiment authors
# SPDX-License-Identifier: MIT
"""Headless Debian Chromium for the page's tests and benchmark: a fresh profile, the network
off unless asked for, every request logged, and the page's Web Audio watched."""

import functools
import http.server
import json
import os
import shutil
import struct
import tempfile
import threading
import unittest
import zlib

import page_ready

from selenium import webdriver
from selenium.webdriver.chrome.service import Service
from selenium.webdriver.common.action_chains import ActionChains
from selenium.webdriver.common.keys import Keys

CHROMIUM = "/usr/bin/chromium"
CHROMEDRIVER = "/usr/bin/chromedriver"

# Runs before the page's own scripts: records each buffer source started and stopped, and
# counts the files decoded.
AUDIO_PROBE = """
window.__cues = []; window.__stopped = 0; window.__decoded = 0;
if (window.BaseAudioContext) {
  const decode = BaseAudioContext.prototype.decodeAudioData;
  BaseAudioContext.prototype.decodeAudioData = function (...args) {
    window.__decoded += 1;
    return decode.apply(this, args);
  };
}
if (window.AudioBufferSourceNode) {
  const start = AudioBufferSourceNode.prototype.start;
  AudioBufferSourceNode.prototype.start = function (...args) {
    window.__cues.push({ duration: this.buffer ? this.buffer.duration : -1 });
    return start.apply(this, args);
  };
  const stop = AudioBufferSourceNode.prototype.stop;
  AudioBufferSourceNode.prototype.stop = function (...args) {
    window.__stopped += 1;
    return stop.apply(this, args);
  };
}
"""
NO_AUDIO = "delete window.AudioContext; delete window.webkitAudioContext;"

KEYS = {"Tab": Keys.TAB, "Enter": Keys.ENTER, " ": Keys.SPACE}


class Browser:
    def __init__(self, without_audio=False, window_size="1500,900", flags=(), before_page="",
                 page_load_strategy="normal", prefs=None):
        self.profile = tempfile.mkdtemp(prefix="parking-chromium-")
        options = webdriver.ChromeOptions()
        options.binary_location = CHROMIUM
        for flag in ("--headless", "--disable-gpu", "--disable-quic", "--no-first-run",
                     "--disable-background-networking", "--disable-component-update",
                     "--disable-sync", "--hide-scrollbars", f"--window-size={window_size}",
                     "--force-device-scale-factor=1", f"--user-data-dir={self.profile}", *flags):
            options.add_argument(flag)
        if os.geteuid() == 0:
            options.add_argument("--no-sandbox")
        options.page_load_strategy = page_load_strategy
        if prefs:  # the profile's preferences, as chrome://settings writes them
            options.add_experimental_option("prefs", prefs)
        options.set_capability("goog:loggingPrefs", {"browser": "ALL", "performance": "ALL"})
        self.driver = webdriver.Chrome(service=Service(CHROMEDRIVER), options=options)
        self.driver.execute_cdp_cmd("Network.enable", {})
        self.driver.execute_cdp_cmd("Page.addScriptToEvaluateOnNewDocument",
                                    {"source": (NO_AUDIO if without_audio else AUDIO_PROBE) + before_page})

    def quit(self):
        try:
            self.driver.quit()
        finally:
            shutil.rmtree(self.profile, ignore_errors=True)

    def open(self, url, online=False, keep_storage=False):
        """Opens the page and waits until it is built; each opening starts a fresh experiment
        unless asked to keep what an earlier one left in the browser's storage."""
        if not keep_storage:
            origin = "file://" if url.startswith("file:") else "/".join(url.split("/")[:3])
            self.driver.execute_cdp_cmd("Storage.clearDataForOrigin",
                                        {"origin": origin, "storageTypes": "local_storage"})
        self.driver.execute_cdp_cmd("Network.emulateNetworkConditions", {
            "offline": not online, "latency": 0, "downloadThroughput": -1,
            "uploadThroughput": -1})
        self.driver.get_log("performance")  # forget earlier requests
        self.driver.get(url)
        self.wait_until_built()

    def wait_until_built(self, timeout=10):
        from selenium.webdriver.support.ui import WebDriverWait
        WebDriverWait(self.driver, timeout).until(lambda d: d.execute_script(page_ready.BUILT))

    def requests(self):
        """URLs the page asked for since it was opened, data: URLs left out."""
        urls = []
        for entry in self.driver.get_log("performance"):
            message = json.loads(entry["message"])["message"]
            if message["method"] == "Network.requestWillBeSent":
                url = message["params"]["request"]["url"]
                if not url.startswith("data:"):
                    urls.append(url)
        return urls

    def control(self, name, window="Form1"):
        """A control by its designer name; the window's name gives the window itself."""
        if name == window:
            return self.driver.find_element("css selector", f'[data-control="{name}"]')
        return self.driver.find_element(
            "css selector", f'[data-window="{window}"] [data-control="{name}"]')

    def click(self, name, window="Form1"):
        self.control(name, window).click()

    def press(self, key):
        ActionChains(self.driver).send_keys(KEYS.get(key, key)).perform()

    def drag(self, element, dx, dy):
        ActionChains(self.driver).click_and_hold(element).move_by_offset(dx, dy).release().perform()

    def help_open(self):
        return self.driver.execute_script("return !!document.querySelector('[data-window=Form2]')")

    def cues(self):
        return self.driver.execute_script("return window.__cues")

    def stopped(self):
        return self.driver.execute_script("return window.__stopped")

    def decoded(self):
        return self.driver.execute_script("return window.__decoded")


class StaticServer:
    """Serves a folder on a free port of 127.0.0.1 while in use."""

    def __init__(self, folder):
        handler = functools.partial(Quiet, directory=folder)
        self.server = http.server.ThreadingHTTPServer(("127.0.0.1", 0), handler)

    def __enter__(self):
        threading.Thread(target=self.server.serve_forever, daemon=True).start()
        return f"http://127.0.0.1:{self.server.server_address[1]}"

    def __exit__(self, *exc):
        self.server.shutdown()
        self.server.server_close()


class Quiet(http.server.SimpleHTTPRequestHandler):
    def log_message(self, *args):
        pass


class Image:
    """Pixels as rows of (r, g, b) tuples."""

    def __init__(self, width, height, rows):
        self.width, self.height, self.rows = width, height, rows

    def crop(self, x, y, w, h):
        return [row[x:x + w] for row in self.rows[y:y + h]]

    def ink_box(self, x, y, w, h):
        """The box (left, top, right, bottom) of the pixels in the rectangle that stand out
        from its most common colour, the background; None when there are none."""
        pixels = [p for row in self.crop(x, y, w, h) for p in row]
        if not pixels:
            return None
        background = max(set(pixels), key=pixels.count)
        box = None
        for dy, row in enumerate(self.crop(x, y, w, h)):
            for dx, p in enumerate(row):
                if sum(abs(p[i] - background[i]) for i in range(3)) > 200:
                    box = (dx, dy, dx, dy) if box is None else (
                        min(box[0], dx), min(box[1], dy), max(box[2], dx), max(box[3], dy))
        return box

    def differing_pixels(self, other, tolerance):
        count = 0
        for a_row, b_row in zip(self.rows, other.rows):
            for a, b in zip(a_row, b_row):
                if max(abs(a[0] - b[0]), abs(a[1] - b[1]), abs(a[2] - b[2])) > tolerance:
                    count += 1
        return count


def read_png(path):
    with open(path, "rb") as f:
        return decode_png(f.read())


def decode_png(data):
    """8-bit RGB or RGBA, not interlaced: what Chromium and Qt write."""
    if data[:8] != b"\x89PNG\r\n\x1a\n":
        raise ValueError("not a PNG")
    pos, idat, header = 8, b"", None
    while pos < len(data):
        length, kind = struct.unpack(">I4s", data[pos:pos + 8])
        body = data[pos + 8:pos + 8 + length]
        if kind == b"IHDR":
            header = struct.unpack(">IIBBBBB", body)
        elif kind == b"IDAT":
            idat += body
        pos += 12 + length
    width, height, depth, colour, _, _, interlace = header
    channels = {2: 3, 6: 4}.get(colour)
    if depth != 8 or channels is None or interlace:
        raise ValueError("unsupported PNG")
    raw = zlib.decompress(idat)
    stride = width * channels
    rows, previous = [], bytearray(stride)
    for y in range(height):
        kind = raw[y * (stride + 1)]
        line = bytearray(raw[y * (stride + 1) + 1:(y + 1) * (stride + 1)])
        for i in range(stride):
            left = line[i - channels] if i >= channels else 0
            up = previous[i]
            corner = previous[i - channels] if i >= channels else 0
            if kind == 1:
                line[i] = (line[i] + left) & 255
            elif kind == 2:
                line[i] = (line[i] + up) & 255
            elif kind == 3:
                line[i] = (line[i] + (left + up) // 2) & 255
            elif kind == 4:
                p = left + up - corner
                pa, pb, pc = abs(p - left), abs(p - up), abs(p - corner)
                line[i] = (line[i] + (left if pa <= pb and pa <= pc else up if pb <= pc else corner)) & 255
        rows.append([tuple(line[x * channels:x * channels + 3]) for x in range(width)])
        previous = line
    return Image(width, height, rows)


class SeleniumScene:
    """Keys and screenshots of a scene test driven through Selenium (Chromium, WebKitGTK)."""

    def screenshot(self):
        return decode_png(self.driver.get_screenshot_as_png())

    def press(self, key, ctrl=False):
        key = {"Tab": Keys.TAB, "ArrowDown": Keys.ARROW_DOWN, "ArrowRight": Keys.ARROW_RIGHT}.get(key, key)
        chain = ActionChains(self.driver)
        if ctrl:
            chain.key_down(Keys.CONTROL).send_keys(key).key_up(Keys.CONTROL).perform()
        else:
            chain.send_keys(key).perform()


class BrowserTestCase(unittest.TestCase):
    """Tests that share one browser for their class, opened before the first and closed after
    the last."""

    @classmethod
    def setUpClass(cls):
        cls.browser = Browser()
        cls.driver = cls.browser.driver

    @classmethod
    def tearDownClass(cls):
        cls.browser.quit()

    def js(self, script, *args):
        return self.driver.execute_script(script, *args)
