# SPDX-FileCopyrightText: 2026 The parking-experiment authors
# SPDX-License-Identifier: MIT
"""Writes the served form of the page: a folder that any static web server can serve from any
path, which browsers can install to the Home Screen and which then works with no network.

  index.html            the one-file page, with the links below, its version and the worker
  companion.html        the teacher's companion page, when there is one
  manifest.webmanifest  what installing the page needs: names, colours, icons
  *.png                 the window icon enlarged pixel by pixel
  sw.js                 the service worker that keeps the folder offline

Every address in these files is relative to the folder. The version is the program's version
and a hash of everything the folder holds, so any change to any file is a new version.
"""

import argparse
import hashlib
import json
import os
import struct
import sys
import zlib

sys.path.insert(0, os.path.join(os.path.dirname(os.path.abspath(__file__)), ".."))
import assemble_page  # noqa: E402

NAME = "簡単なロタミナとシミュレーション"
SHORT_NAME = "ロタミナの実験"
# The screen behind the windows, for the splash screen, and the title bars, for the browser's
# own frame: the colours of the page's style sheet.
BACKGROUND = "#5a7a9a"
THEME = "#2a4d8f"
WHITE = (255, 255, 255)

# file: (size, factor, margin). Each icon pixel becomes a factor x factor block; a margin in
# the icon's own white surrounds the drawing. A maskable icon may be cut to a circle of 80 %
# of its width: the 288-px drawing's corners lie 204 px from the centre, inside its 205.
ICONS = {
    "icon-192.png": (192, 6, 0),
    "icon-512.png": (512, 16, 0),
    "icon-maskable-512.png": (512, 9, 112),
    # iPadOS rounds the corners of what it is given and fills any transparency with black.
    "apple-touch-icon.png": (180, 5, 10),
}

HEAD = """<link rel="manifest" href="manifest.webmanifest">
<link rel="apple-touch-icon" href="apple-touch-icon.png">
<meta name="theme-color" content="{theme}">
<meta name="mobile-web-app-capable" content="yes">
<meta name="apple-mobile-web-app-capable" content="yes">
<meta name="apple-mobile-web-app-title" content="{short_name}">
<style>
.site-version {{
  position: fixed; right: 6px; bottom: 4px; margin: 0; font-size: 11px; color: #fff;
  opacity: .8; pointer-events: none; user-select: none; -webkit-user-select: none;
}}
</style>
"""

# Printable ASCII only: the page's font subset holds all of it.
BODY = """<p class="site-version">version {version}</p>
<script>
{registration}</script>
"""
VERSION_MARKER = "@SITE_VERSION@"


def read_ppm(path):
    """Rows of (r, g, b) from a binary PPM with a maximum of 255."""
    with open(path, "rb") as f:
        data = f.read()
    fields = data.split(maxsplit=4)
    if fields[0] != b"P6" or fields[3] != b"255":
        sys.exit(f"assemble_site: {path} is not an 8-bit binary PPM")
    width, height, pixels = int(fields[1]), int(fields[2]), fields[4]
    if len(pixels) != width * height * 3:
        sys.exit(f"assemble_site: {path} is cut short")
    return [[tuple(pixels[(y * width + x) * 3:(y * width + x) * 3 + 3]) for x in range(width)]
            for y in range(height)]


def enlarged(rows, size, factor, margin):
    """The drawing with each pixel repeated factor x factor times, centred in a white square."""
    if len(rows) * factor + 2 * margin != size or len(rows[0]) * factor + 2 * margin != size:
        sys.exit(f"assemble_site: a {size}-px icon cannot hold the drawing {factor} times")
    blank = [WHITE] * size
    out = [blank] * margin
    for row in rows:
        line = [WHITE] * margin + [p for p in row for _ in range(factor)] + [WHITE] * margin
        out += [line] * factor
    return out + [blank] * margin


def png(rows):
    """An 8-bit RGB PNG of the rows."""
    def chunk(kind, body):
        return (struct.pack(">I", len(body)) + kind + body
                + struct.pack(">I", zlib.crc32(kind + body) & 0xFFFFFFFF))

    height, width = len(rows), len(rows[0])
    raw = b"".join(b"\0" + bytes(c for p in row for c in p) for row in rows)
    return (b"\x89PNG\r\n\x1a\n"
            + chunk(b"IHDR", struct.pack(">IIBBBBB", width, height, 8, 2, 0, 0, 0))
            + chunk(b"IDAT", zlib.compress(raw, 9))
            + chunk(b"IEND", b""))


def manifest():
    icons = [{"src": name, "sizes": f"{size}x{size}", "type": "image/png",
              "purpose": "maskable" if "maskable" in name else "any"}
             for name, (size, _, _) in ICONS.items() if name.startswith("icon-")]
    return {
        "name": NAME,
        "short_name": SHORT_NAME,
        "lang": "ja",
        "dir": "ltr",
        # No "id": the app is then known by its start page, which tells apart two copies on
        # one server, where an "id" would be taken from the server's root.
        "start_url": "./",
        "scope": "./",
        "display": "standalone",
        "background_color": BACKGROUND,
        "theme_color": THEME,
        "icons": icons,
    }


def main():
    parser = argparse.ArgumentParser(description=__doc__)
    for name in ("template", "script", "regular", "bold", "licence", "shell-texts", "icon", "registration",
                 "worker", "version", "output"):
        parser.add_argument("--" + name, required=True)
    parser.add_argument("--companion", default="")
    parser.add_argument("--qr-encoder", default="")
    parser.add_argument("--window", default="", help="the main window's markup (@WINDOW@)")
    args = parser.parse_args()

    with open(args.template, encoding="utf-8") as f:
        template = f.read()
    with open(args.script, encoding="utf-8") as f:
        program = f.read()
    with open(args.registration, encoding="utf-8") as f:
        registration = f.read()
    markup = {}
    if args.window:
        with open(args.window, encoding="utf-8") as f:
            markup["@WINDOW@"] = f.read()
    page = assemble_page.assemble(
        template, program, args.regular, args.bold, args.licence, args.shell_texts,
        markup=markup,
        head=HEAD.format(theme=THEME, short_name=SHORT_NAME),
        body=BODY.format(version=VERSION_MARKER, registration=registration),
        companion=args.companion or None, qr_encoder=args.qr_encoder or None)

    files = {"index.html": page.encode("utf-8"),
             "manifest.webmanifest": (json.dumps(manifest(), ensure_ascii=False, indent=2)
                                      + "\n").encode("utf-8")}
    drawing = read_ppm(args.icon)
    for name, (size, factor, margin) in ICONS.items():
        files[name] = png(enlarged(drawing, size, factor, margin))
    if args.companion:
        with open(args.companion, "rb") as f:
            files["companion.html"] = f.read()

    digest = hashlib.sha256()
    for name in sorted(files):
        digest.update(name.encode("utf-8") + b"\0" + files[name] + b"\0")
    version = f"{args.version} ({digest.hexdigest()[:8]})"
    before, _, after = page.rpartition(VERSION_MARKER)
    files["index.html"] = (before + version + after).encode("utf-8")

    with open(args.worker, encoding="utf-8") as f:
        worker = f.read()
    worker = worker.replace("@VERSION@", version).replace(
        "@FILES@", json.dumps(sorted(files)))
    files["sw.js"] = worker.encode("utf-8")

    # A companion page left from an earlier build must not outlive its target.
    os.makedirs(args.output, exist_ok=True)
    stale = os.path.join(args.output, "companion.html")
    if "companion.html" not in files and os.path.exists(stale):
        os.remove(stale)
    for name, data in files.items():
        with open(os.path.join(args.output, name), "wb") as f:
            f.write(data)


if __name__ == "__main__":
    main()
