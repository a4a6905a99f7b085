# SPDX-FileCopyrightText: 2026 The parking-experiment authors
# SPDX-License-Identifier: MIT
"""Writes every character the companion page can show, for its font subset: all that occur in
its template (the page's own texts) and in the theory library's sources (the messages it
returns), plus printable ASCII and the full-width digits and punctuation a teacher may paste.

usage: list_companion_characters.py OUTPUT SOURCE...
"""

import sys

# What pasted lines from a chat or a shared sheet may hold beyond printable ASCII.
PASTED = "０１２３４５６７８９、，。・：；　－―～（）「」"


def main(output, sources):
    characters = {chr(c) for c in range(0x20, 0x7F)}
    characters.update(PASTED)
    for path in sources:
        with open(path, encoding="utf-8") as f:
            characters.update(c for c in f.read() if ord(c) >= 0x80)
    with open(output, "w", encoding="utf-8") as f:
        f.write("".join(sorted(characters)) + "\n")


if __name__ == "__main__":
    if len(sys.argv) < 3:
        sys.exit(__doc__)
    main(sys.argv[1], sys.argv[2:])
