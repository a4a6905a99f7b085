# SPDX-FileCopyrightText: 2026 The parking-experiment authors
# SPDX-License-Identifier: MIT
"""Writes the one-file page: the template with the program's script, the two font subsets and
the font's licence put inside it. Nothing in the result refers to another file.

usage: assemble_page.py TEMPLATE SCRIPT REGULAR.woff2 BOLD.woff2 LICENCE.txt OUTPUT
"""

import base64
import html
import sys


def main(template, script, regular, bold, licence, output):
    with open(template, encoding="utf-8") as f:
        page = f.read()
    with open(script, encoding="utf-8") as f:
        program = f.read()
    if "</script" in program.lower():
        sys.exit("assemble_page: the script would end its own element")

    def encoded(path):
        with open(path, "rb") as f:
            return base64.b64encode(f.read()).decode("ascii")

    with open(licence, encoding="utf-8") as f:
        licence_text = html.escape(f.read())

    parts = {
        "@FONT_REGULAR@": encoded(regular),
        "@FONT_BOLD@": encoded(bold),
        "@FONT_LICENCE@": licence_text,
        "@SCRIPT@": program,
    }
    for marker, text in parts.items():
        if page.count(marker) != 1:
            sys.exit(f"assemble_page: {marker} must occur once in the template")
    # The script goes in last so that nothing inside it is taken for a marker.
    for marker in ("@FONT_REGULAR@", "@FONT_BOLD@", "@FONT_LICENCE@"):
        page = page.replace(marker, parts[marker])
    before, after = page.split("@SCRIPT@")
    with open(output, "w", encoding="utf-8") as f:
        f.write(before + program + after)


if __name__ == "__main__":
    if len(sys.argv) != 7:
        sys.exit(__doc__)
    main(*sys.argv[1:])
