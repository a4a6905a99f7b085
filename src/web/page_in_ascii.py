# SPDX-FileCopyrightText: 2026 The parking-experiment authors
# SPDX-License-Identifier: MIT
"""A page's text with every character beyond ASCII written as an escape its context reads
back to the same character: a character reference in markup, \\uXXXX in a script, \\XXXXXX in
a style sheet.

Why: Chromium decodes a file that is ASCII throughout on its fast path, as one-byte text, and
one with Japanese characters in it as two-byte text. For the companion page (half a megabyte,
a few hundred Japanese characters) decoding took 14 ms of its start with the CPU slowed 4
times, and 3 ms in ASCII.

Every script the pages carry is JavaScript (some kept as text/plain to be run later), in which
\\uXXXX stands for its character in a string, a template, a regular expression and a name
alike; in a comment it is only text. Or it is JSON, where such a character can only stand in a
string, which reads \\uXXXX alike. A non-ASCII character right after a backslash would
change meaning when escaped, so it is refused.
"""

import re

ELEMENT = re.compile(r"(<(script|style)\b[^>]*>)(.*?)(</\2>)", re.S | re.I)


def _refuse_escaped(text, what):
    found = re.search(r"(?<!\\)(?:\\\\)*\\([^\x00-\x7f])", text)
    if found:
        raise ValueError(f"a backslash before {found.group(1)!r} in a {what}: it would change meaning")


def in_script(text):
    _refuse_escaped(text, "script")

    def escape(match):
        code = ord(match.group(0))
        if code < 0x10000:
            return "\\u%04x" % code
        code -= 0x10000
        return "\\u%04x\\u%04x" % (0xD800 + (code >> 10), 0xDC00 + (code & 0x3FF))
    return re.sub(r"[^\x00-\x7f]", escape, text)


def in_style(text):
    _refuse_escaped(text, "style sheet")
    # Six hex digits need no space after them to end the escape.
    return re.sub(r"[^\x00-\x7f]", lambda m: "\\%06x" % ord(m.group(0)), text)


def in_markup(text):
    return re.sub(r"[^\x00-\x7f]", lambda m: "&#x%x;" % ord(m.group(0)), text)


def page_in_ascii(page):
    pieces, done = [], 0
    for element in ELEMENT.finditer(page):
        pieces.append(in_markup(page[done:element.start()]))
        escape = in_style if element.group(2).lower() == "style" else in_script
        pieces.append(in_markup(element.group(1)) + escape(element.group(3)) + element.group(4))
        done = element.end()
    pieces.append(in_markup(page[done:]))
    return "".join(pieces)
