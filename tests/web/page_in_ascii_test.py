# SPDX-FileCopyrightText: 2026 The parking-experiment authors
# SPDX-License-Identifier: MIT
"""The pages are written in ASCII, every other character as an escape its context reads back
to the same character: the escapes by hand, a page and its ASCII form read alike by headless
Chromium, and the built pages ASCII throughout.

Environment: PARKING_PAGE and PARKING_COMPANION, the built pages (their tests are skipped
without them)."""

import os
import sys
import tempfile
import unittest

sys.path.insert(0, os.path.dirname(__file__))
sys.path.insert(0, os.path.join(os.path.dirname(__file__), "..", "..", "src", "web"))
import browser  # noqa: E402
from page_in_ascii import page_in_ascii  # noqa: E402

BUILT = [os.environ.get(name, "") for name in ("PARKING_PAGE", "PARKING_COMPANION")]

# (page text, its ASCII form), the code points looked up in the Unicode tables
ESCAPES = [
    ('<p title="駐車場">空き</p>', '<p title="&#x99d0;&#x8eca;&#x5834;">&#x7a7a;&#x304d;</p>'),
    ('<script>const s = "サイコロ";</script>', '<script>const s = "\\u30b5\\u30a4\\u30b3\\u30ed";</script>'),
    # beyond the first plane: a surrogate pair, as the script's own string holds it
    ("<script>'𠮷'</script>", "<script>'\\ud842\\udfb7'</script>"),
    ('<style>p::after { content: "回"; }</style>', '<style>p::after { content: "\\0056de"; }</style>'),
    ('<script type="text/plain" data-group="班">x</script>',
     '<script type="text/plain" data-group="&#x73ed;">x</script>'),
    # a backslash that is itself escaped leaves the character after it a character
    ('<script>"\\\\あ"</script>', '<script>"\\\\\\u3042"</script>'),
    # markup after a script and a style is markup again
    ("<style>a{}</style>あ<script>1</script>あ", "<style>a{}</style>&#x3042;<script>1</script>&#x3042;"),
    ("plain ASCII <b>stays</b>", "plain ASCII <b>stays</b>"),
]

# Everywhere the pages hold Japanese: the title, an attribute, text, a template read as text, a
# data block read as JSON, a script's strings and regular expression, a text/plain script run
# later, a style sheet.
SAMPLE = """<!DOCTYPE html><html lang="ja"><head><meta charset="utf-8"><title>ロタミナの実験</title>
<style>#mark::after { content: "回目"; }</style></head><body>
<button id="roll" aria-label="サイコロころがる">サイコロ　ころがる</button><p id="mark"></p>
<template id="views">{"name":"固定するとき ①"}</template>
<script type="application/json" id="data">{"name":"どかし回数 𠮷"}</script>
<textarea id="lines">1班: 16、7</textarea>
<script type="text/plain" id="later">window.later = "あとで𠮷";</script>
<script>
window.found = {
  title: document.title,
  label: document.getElementById("roll").getAttribute("aria-label"),
  text: document.getElementById("roll").textContent,
  view: JSON.parse(document.getElementById("views").content.textContent).name,
  data: JSON.parse(document.getElementById("data").textContent).name,
  lines: document.getElementById("lines").value,
  after: getComputedStyle(document.getElementById("mark"), "::after").content,
  matched: /^[ぁ-ん]+$/.test("ころがる") && !/^[ぁ-ん]+$/.test("コロ"),
  own: "駐車場",
};
const run = document.createElement("script");
run.textContent = document.getElementById("later").textContent;
document.body.append(run);
window.found.later = window.later;
</script></body></html>"""


class EscapesTest(unittest.TestCase):
    def test_each_context_has_its_escape(self):
        for text, expected in ESCAPES:
            with self.subTest(text=text):
                self.assertEqual(page_in_ascii(text), expected)

    def test_a_backslash_before_a_character_is_refused(self):
        # "\あ" in a script is "あ", but "\\u3042" would be a backslash and "u3042"
        for text in ('<script>"\\あ"</script>', "<style>a::after{content:'\\回'}</style>"):
            with self.subTest(text=text), self.assertRaises(ValueError):
                page_in_ascii(text)


class ReadAlikeTest(unittest.TestCase):
    def test_the_browser_reads_both_forms_alike(self):
        folder = tempfile.mkdtemp(prefix="page-in-ascii-")
        b = browser.Browser()
        try:
            found = {}
            for name, text in (("as-written", SAMPLE), ("ascii", page_in_ascii(SAMPLE))):
                path = os.path.join(folder, name + ".html")
                with open(path, "w", encoding="utf-8") as f:
                    f.write(text)
                b.driver.get("file://" + path)
                found[name] = b.driver.execute_script("return window.found")
            self.assertTrue(all(ord(c) < 128 for c in page_in_ascii(SAMPLE)))
            self.assertEqual(found["as-written"], {
                "title": "ロタミナの実験", "label": "サイコロころがる", "text": "サイコロ　ころがる",
                "view": "固定するとき ①", "data": "どかし回数 𠮷", "lines": "1班: 16、7", "after": '"回目"', "matched": True,
                "own": "駐車場", "later": "あとで𠮷"})
            self.assertEqual(found["ascii"], found["as-written"])
        finally:
            b.quit()


@unittest.skipUnless(all(os.path.exists(p) for p in BUILT), "the pages are not built")
class BuiltPagesTest(unittest.TestCase):
    def test_the_built_pages_are_ascii(self):
        for path in BUILT:
            with self.subTest(page=os.path.basename(path)):
                with open(path, "rb") as f:
                    data = f.read()
                beyond = next((i for i, byte in enumerate(data) if byte >= 0x80), None)
                self.assertIsNone(beyond, f"a byte beyond ASCII at {beyond}: "
                                  f"{data[max(0, (beyond or 0) - 40):(beyond or 0) + 40]!r}")


if __name__ == "__main__":
    unittest.main()
