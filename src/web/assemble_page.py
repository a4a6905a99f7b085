# SPDX-FileCopyrightText: 2026 The parking-experiment authors
# SPDX-License-Identifier: MIT
"""Writes the one-file page: the template with the program's script, the two font subsets,
the font's licence and the shell's own texts put inside it. Nothing in the result refers to
another file.

usage: assemble_page.py TEMPLATE SCRIPT REGULAR.woff2 BOLD.woff2 LICENCE.txt SHELL_TEXTS.json OUTPUT
"""

import base64
import html
import json
import sys


def main(template, script, regular, bold, licence, shell_texts, output):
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

    with open(shell_texts, encoding="utf-8") as f:
        texts = {marker: html.escape(text) for marker, text in json.load(f).items()}

    parts = {
        "@FONT_REGULAR@": encoded(regular),
        "@FONT_BOLD@": encoded(bold),
        "@FONT_LICENCE@": licence_text,
        **texts,
        "@SCRIPT@": program,
    }
    for marker, text in parts.items():
        if page.count(marker) != 1:
            sys.exit(f"assemble_page: {marker} must occur once in the template")
    # The script goes in last so that nothing inside it is taken for a marker.
    for marker, text in parts.items():
        if marker != "@SCRIPT@":
            page = page.replace(marker, text)
    before, after = page.split("@SCRIPT@")
    with open(output, "w", encoding="utf-8") as f:
        f.write(before + program + after)


if __name__ == "__main__":
    if len(sys.argv) != 8:
        sys.exit(__doc__)
    main(*sys.argv[1:])
