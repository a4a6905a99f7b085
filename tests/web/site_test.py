# SPDX-FileCopyrightText: 2026 The parking-experiment authors
# SPDX-License-Identifier: MIT
"""The served folder in a real headless Chromium, from a web server on this machine started and
stopped by the tests: installed from a folder deep in the server, then started with the server
gone; a new version on the server; plain http from another host. And the one-file page, from
file://, under the same Content-Security-Policy.

Environment: PARKING_SITE (the folder), PARKING_PAGE (the one-file page).
"""

import html.parser
import json
import os
import re
import shutil
import sys
import tempfile
import time
import unittest

sys.path.insert(0, os.path.dirname(__file__))
import browser  # noqa: E402
import page_ready  # noqa: E402

SITE = os.path.abspath(os.environ.get("PARKING_SITE", "build/web/site"))
PAGE = os.path.abspath(os.environ.get("PARKING_PAGE", "build/web/parking-experiment.html"))

# Before the page's own scripts: every breach of the page's policy is kept.
VIOLATIONS = """
window.__violations = [];
document.addEventListener("securitypolicyviolation", (e) => {
  window.__violations.push(e.violatedDirective + " " + e.blockedURI);
});
"""

# The palette of the pictures: an enlarged icon holds these colours and no blend of them.
PALETTE = {(255, 255, 255), (0, 0, 255), (0, 255, 255), (0, 0, 128), (255, 0, 0), (0, 0, 0)}
WHITE, RED, BLUE, CYAN, NAVY = (255, 255, 255), (255, 0, 0), (0, 0, 255), (0, 255, 255), (0, 0, 128)

# file: size, pixels per icon pixel, white margin
ICONS = {
    "icon-192.png": (192, 6, 0),
    "icon-512.png": (512, 16, 0),
    "icon-maskable-512.png": (512, 9, 112),
    "apple-touch-icon.png": (180, 5, 10),
}

# Pixels of the 32 x 32 drawing, read off its rows by hand: (x, y, colour).
DRAWING = [
    (0, 0, WHITE), (6, 1, RED), (13, 1, RED), (14, 1, WHITE), (20, 1, RED), (5, 1, WHITE),
    (2, 9, NAVY), (3, 10, CYAN), (8, 11, NAVY), (9, 11, BLUE), (31, 11, WHITE), (30, 20, NAVY),
    (11, 30, NAVY), (31, 31, WHITE),
]

# What a policy may name: the page itself (hashes, data:, blob: for what its own script makes),
# the folder it came from, and the one thing it needs beyond plain script, compiling its
# WebAssembly.
ALLOWED_SOURCES = re.compile(r"'none'|'self'|data:|blob:|'sha256-[A-Za-z0-9+/]+=*'|'wasm-unsafe-eval'")


class Folder:
    """A copy of the served folder at a path of its own inside a fresh document root, served
    while in use; the copy can be changed as a new build would change it."""

    def __init__(self, path="schools/class-3/parking-experiment"):
        self.root = tempfile.mkdtemp(prefix="parking-site-")
        self.folder = os.path.join(self.root, path)
        shutil.copytree(SITE, self.folder)
        self.path = path
        self.server = None

    def start(self):
        self.server = browser.StaticServer(self.root)
        return self.server.__enter__() + "/" + self.path + "/"

    def stop(self):
        self.server.__exit__(None, None, None)
        self.server = None

    def remove(self):
        if self.server:
            self.stop()
        shutil.rmtree(self.root, ignore_errors=True)

    def rewrite(self, name, old, new):
        path = os.path.join(self.folder, name)
        with open(path, encoding="utf-8") as f:
            text = f.read()
        if old not in text:
            raise AssertionError(f"{old!r} is not in {name}")
        with open(path, "w", encoding="utf-8") as f:
            f.write(text.replace(old, new))


class Addresses(html.parser.HTMLParser):
    """Every address the markup names in href or src."""

    def __init__(self):
        super().__init__()
        self.found = []

    def handle_starttag(self, tag, attrs):
        self.found += [value for name, value in attrs if name in ("href", "src")]


def read(path):
    with open(path, encoding="utf-8") as f:
        return f.read()


def png_size(path):
    with open(path, "rb") as f:
        head = f.read(24)
    if head[:8] != b"\x89PNG\r\n\x1a\n" or head[12:16] != b"IHDR":
        raise AssertionError(f"{path} is not a PNG")
    return int.from_bytes(head[16:20], "big"), int.from_bytes(head[20:24], "big")


def policy_of(page_text):
    match = re.search(r'<meta http-equiv="Content-Security-Policy" content="([^"]*)">', page_text)
    return match and match.group(1)


class BrowserTest(unittest.TestCase):
    flags = ()

    @classmethod
    def setUpClass(cls):
        cls.browser = browser.Browser(flags=cls.flags)
        cls.driver = cls.browser.driver
        cls.driver.execute_cdp_cmd("Page.addScriptToEvaluateOnNewDocument", {"source": VIOLATIONS})

    @classmethod
    def tearDownClass(cls):
        cls.browser.quit()

    def js(self, script, *args):
        return self.driver.execute_script(script, *args)

    def wait_for(self, script, timeout=10.0, what="condition"):
        return page_ready.wait_for(self, lambda: self.driver.execute_async_script(
            "const done = arguments[arguments.length - 1];"
            "Promise.resolve((async () => {" + script + "})()).then(done, () => done(null))"),
            what, timeout)

    def version_shown(self):
        return self.js("const v = document.querySelector('.site-version');"
                       "return v && getComputedStyle(v).display !== 'none' ? v.textContent : ''")

    def assert_die_rolls(self):
        self.browser.click("Command4")
        time.sleep(0.2)
        self.browser.click("Command1")
        face = self.js("return document.querySelector('[data-control=\"Labme(1)\"]').textContent")
        self.assertIn(face, ["1", "2", "3", "4", "5", "6"])
        shown = self.js("return [1, 2, 3, 4, 5, 6].filter(k => getComputedStyle(document"
                        ".querySelector(`[data-control=\"Image1(${k})\"]`)).visibility === 'visible')")
        self.assertEqual(shown, [int(face)])

    def assert_no_policy_breach(self):
        self.assertEqual(self.js("return window.__violations"), [])
        messages = [entry["message"] for entry in self.driver.get_log("browser")]
        self.assertEqual([m for m in messages if "Content Security Policy" in m], [])

    def assert_policy_enforced(self):
        """An inline script the policy does not name is refused and reported: the checks for
        no breach above would see one."""
        ran = self.js("const s = document.createElement('script'); s.textContent = "
                      "'window.__injected = true'; document.head.append(s);"
                      "return window.__injected === true")
        self.assertFalse(ran)
        self.assertEqual(self.js("return window.__violations"), ["script-src-elem inline"])
        self.driver.get_log("browser")


class FolderContentsTest(unittest.TestCase):
    def test_manifest_fields(self):
        manifest = json.loads(read(os.path.join(SITE, "manifest.webmanifest")))
        icons = manifest.pop("icons")
        self.assertEqual(manifest, {
            "name": "簡単なロタミナとシミュレーション",
            "short_name": "ロタミナの実験",
            "lang": "ja",
            "dir": "ltr",
            "start_url": "./",
            "scope": "./",
            "display": "standalone",
            "background_color": "#5a7a9a",
            "theme_color": "#2a4d8f",
        })
        self.assertEqual(icons, [
            {"src": "icon-192.png", "sizes": "192x192", "type": "image/png", "purpose": "any"},
            {"src": "icon-512.png", "sizes": "512x512", "type": "image/png", "purpose": "any"},
            {"src": "icon-maskable-512.png", "sizes": "512x512", "type": "image/png",
             "purpose": "maskable"},
        ])
        for icon in icons:
            with self.subTest(icon=icon["src"]):
                size = png_size(os.path.join(SITE, icon["src"]))
                self.assertEqual(f"{size[0]}x{size[1]}", icon["sizes"])

    def test_icons_are_the_drawing_enlarged_pixel_by_pixel(self):
        for name, (size, factor, margin) in ICONS.items():
            with self.subTest(icon=name):
                image = browser.read_png(os.path.join(SITE, name))
                self.assertEqual((image.width, image.height), (size, size))
                for x, y, colour in DRAWING:
                    # every pixel of the block, the first and the last
                    for dx, dy in ((0, 0), (factor - 1, factor - 1)):
                        self.assertEqual(image.rows[margin + y * factor + dy][margin + x * factor + dx],
                                         colour, f"drawing pixel {x}, {y}")
                colours = {p for row in image.rows for p in row}
                self.assertLessEqual(colours, PALETTE)
                self.assertEqual(image.crop(0, 0, size, margin), [[WHITE] * size] * margin)
                self.assertEqual(image.crop(0, size - margin, margin, margin), [[WHITE] * margin] * margin)
                # each icon pixel a uniform block
                for y in range(margin, size - margin, factor):
                    for x in range(margin, size - margin, factor):
                        block = {p for row in image.crop(x, y, factor, factor) for p in row}
                        self.assertEqual(len(block), 1, f"block at {x}, {y}")

    def test_maskable_drawing_inside_the_safe_circle(self):
        # A maskable icon may be cut to the circle of 40 % of its width around its centre.
        image = browser.read_png(os.path.join(SITE, "icon-maskable-512.png"))
        for y, row in enumerate(image.rows):
            for x, pixel in enumerate(row):
                if pixel != WHITE:
                    self.assertLessEqual((x + 0.5 - 256) ** 2 + (y + 0.5 - 256) ** 2, 204.8 ** 2)

    def test_addresses_are_relative_to_the_folder(self):
        page = read(os.path.join(SITE, "index.html"))
        parser = Addresses()
        parser.feed(page)
        manifest = json.loads(read(os.path.join(SITE, "manifest.webmanifest")))
        worker = read(os.path.join(SITE, "sw.js"))
        files = json.loads(re.search(r"const FILES = (\[.*?\]);", worker).group(1))
        addresses = [a for a in parser.found if not a.startswith("data:")]
        # the companion's link leads to the companion's page beside it
        self.assertEqual(sorted(addresses), ["apple-touch-icon.png", "companion.html",
                                             "manifest.webmanifest"])
        self.assertIn('register("sw.js")', page)
        names = sorted(os.listdir(SITE))
        self.assertEqual(sorted(files + ["sw.js"]), names)
        for address in addresses + files + [manifest["start_url"], manifest["scope"]] + \
                [i["src"] for i in manifest["icons"]]:
            with self.subTest(address=address):
                self.assertNotRegex(address, r"^(/|[a-z]+:)")
                self.assertTrue(address == "./" or address in names)

    def test_policies_name_nothing_from_elsewhere(self):
        for path in (PAGE, os.path.join(SITE, "index.html")) + tuple(
                p for p in [os.path.join(SITE, "companion.html")] if os.path.exists(p)):
            with self.subTest(page=os.path.basename(path)):
                policy = policy_of(read(path))
                self.assertTrue(policy, "no Content-Security-Policy")
                directives = dict(d.strip().split(" ", 1) for d in policy.split(";"))
                self.assertEqual(directives["default-src"], "'none'")
                self.assertNotIn("'unsafe-eval'", policy)
                for name, sources in directives.items():
                    for source in sources.split():
                        # inline style attributes, each control's place, are the one exception
                        if source == "'unsafe-inline'" and name.startswith("style-src"):
                            continue
                        self.assertRegex(source, ALLOWED_SOURCES, name)
                self.assertNotIn("'unsafe-inline'", directives["script-src"])
                self.assertNotIn("'unsafe-inline'", directives["style-src-elem"])


class ServedFolderTest(BrowserTest):
    def setUp(self):
        self.folder = Folder()
        self.addCleanup(self.folder.remove)
        self.url = self.folder.start()

    def registered(self):
        """Once the worker controls the page: its scope and script."""
        return self.wait_for("const c = navigator.serviceWorker.controller;"
                             "const r = await navigator.serviceWorker.getRegistration();"
                             "return c && r && [r.scope, c.scriptURL]", what="the worker")

    def caches(self):
        return self.driver.execute_async_script(
            "const done = arguments[0]; caches.keys().then(done)")

    def test_installed_then_started_without_the_server(self):
        self.driver.get_log("browser")
        self.browser.open(self.url, online=True)
        self.assertEqual(self.registered(), [self.url, self.url + "sw.js"])
        version = self.version_shown()
        self.assertRegex(version, r"^version 1\.0\.0 \([0-9a-f]{8}\)$")
        self.assertEqual(self.caches(), [f"parking-experiment {self.url} {version[8:]}"])

        self.assertEqual(self.driver.execute_cdp_cmd("Page.getInstallabilityErrors", {}),
                         {"installabilityErrors": []})
        manifest = self.driver.execute_cdp_cmd("Page.getAppManifest", {})
        self.assertEqual(manifest["errors"], [])
        self.assertEqual(manifest["url"], self.url + "manifest.webmanifest")
        parsed = manifest["manifest"]
        # each copy of the folder is an app of its own, known by its folder
        self.assertEqual((parsed["startUrl"], parsed["scope"], parsed["id"]),
                         (self.url, self.url, self.url))
        # The manifest's colours are the page's: the screen behind the windows, the title bars.
        self.assertEqual(parsed["backgroundColor"], "rgba(90,122,154,1)")
        self.assertEqual(parsed["themeColor"], "rgba(42,77,143,1)")
        self.assertEqual(self.js("return getComputedStyle(document.body).backgroundColor"),
                         "rgb(90, 122, 154)")
        self.assertEqual(self.js("return [...document.styleSheets[0].cssRules].find(r =>"
                                 " r.selectorText === '.titlebar').style.backgroundColor"),
                         "rgb(42, 77, 143)")
        # nothing asked for outside the folder
        for url in self.browser.requests():
            self.assertTrue(url.startswith(self.url), url)

        self.folder.stop()
        self.driver.refresh()
        self.browser.wait_until_built()
        self.assertEqual(self.version_shown(), version)
        self.assert_die_rolls()
        self.assert_no_policy_breach()
        if os.path.exists(os.path.join(SITE, "companion.html")):
            # the teacher's page, beside it, offline as well
            self.driver.get(self.url + "companion.html")
            self.wait_for("return document.body.dataset.ready === 'true'", what="the companion")
            self.assert_no_policy_breach()
        self.assert_policy_enforced()

    def test_a_new_version_takes_over_at_the_next_start(self):
        self.browser.open(self.url, online=True)
        self.registered()
        old = self.version_shown()[8:]
        new = "1.0.1 (0123abcd)"
        # What a new build on the server changes: the page's version and the worker's.
        self.folder.rewrite("index.html", f"version {old}", f"version {new}")
        self.folder.rewrite("sw.js", f'"{old}"', f'"{new}"')
        # This start still comes from the copy kept on the device; the browser finds the new
        # version meanwhile and keeps it for the next.
        self.driver.refresh()
        self.browser.wait_until_built()
        self.assertEqual(self.version_shown(), f"version {old}")
        self.wait_for(f"const k = await caches.keys(); return k.length === 1 && k[0].endsWith({new!r})",
                      what="the new version's cache")
        self.folder.stop()
        self.driver.refresh()
        self.browser.wait_until_built()
        self.assertEqual(self.version_shown(), f"version {new}")
        self.assert_die_rolls()

    def test_single_file_page_served_is_not_installable(self):
        # The check above could not pass for a page with nothing to install.
        shutil.copy(PAGE, self.folder.folder)
        self.browser.open(self.url + os.path.basename(PAGE), online=True)
        errors = self.driver.execute_cdp_cmd("Page.getInstallabilityErrors", {})
        self.assertIn("no-manifest", [e["errorId"] for e in errors["installabilityErrors"]])
        self.assertIsNone(self.js("return navigator.serviceWorker.controller"))


class PlainHttpFromAnotherHostTest(BrowserTest):
    # A name that is not this machine's, so the page is not a secure context.
    flags = ("--host-resolver-rules=MAP classroom.test 127.0.0.1",)

    def test_runs_without_the_offline_copy(self):
        folder = Folder()
        self.addCleanup(folder.remove)
        url = folder.start().replace("127.0.0.1", "classroom.test")
        self.driver.get_log("browser")
        self.browser.open(url, online=True)
        self.assertEqual(self.js("return [window.isSecureContext, 'serviceWorker' in navigator]"),
                         [False, False])
        self.assertTrue(self.version_shown().startswith("version 1.0.0 ("))
        self.assert_die_rolls()
        self.assertEqual([e["message"] for e in self.driver.get_log("browser")
                          if e["level"] == "SEVERE"], [])
        self.assertEqual(self.js("return window.__violations"), [])


class SingleFileTest(BrowserTest):
    def test_runs_from_file_under_its_policy(self):
        self.driver.get_log("browser")
        self.browser.open("file://" + PAGE)
        self.assertEqual(self.js("return document.querySelectorAll("
                                 "'link[rel=manifest], .site-version').length"), 0)
        self.assert_die_rolls()
        self.assert_no_policy_breach()
        self.assert_policy_enforced()


if __name__ == "__main__":
    unittest.main(verbosity=2)
