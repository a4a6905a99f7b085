# SPDX-FileCopyrightText: 2026 The parking-experiment authors
# SPDX-License-Identifier: MIT
"""Cuts the Japanese face of a Noto Sans CJK collection down to the characters the page shows,
as WOFF2 with the desktop Gothic's line metrics, and writes the licence that has to travel with it: the font's copyright notice and
the SIL Open Font License text from Debian's copyright file of the package.

usage: subset_font.py [--horizontal-japanese] COLLECTION.ttc CHARACTERS.txt OUTPUT.woff2
                      [LICENCE.txt COPYRIGHT_FILE]

--horizontal-japanese leaves out the glyphs only vertical text or another language than
Japanese would show (the forms of Korean and Chinese, for a page whose text is all lang="ja"
and horizontal), a third of the face.
"""

import sys

from fontTools import subset
from fontTools.ttLib import TTCollection

FAMILY = "Noto Sans CJK JP"


def face_index(collection_path):
    collection = TTCollection(collection_path, lazy=True)
    for index, font in enumerate(collection.fonts):
        if font["name"].getDebugName(1) == FAMILY:
            return index
    sys.exit(f"subset_font: no face {FAMILY} in {collection_path}")


def write_subset(collection_path, characters_path, output, horizontal_japanese=False):
    with open(characters_path, encoding="utf-8") as f:
        text = f.read()
    options = subset.Options()
    options.font_number = face_index(collection_path)
    options.flavor = "woff2"
    # Proportional widths for kana and punctuation, as the desktop's proportional Gothic.
    options.layout_features = ["palt", "kern", "liga", "locl"] + ([] if horizontal_japanese else ["vert"])
    options.name_IDs = ["*"]  # keeps the copyright, licence and licence URL records
    options.name_languages = ["*"]
    options.hinting = False
    font = subset.load_font(collection_path, options)
    if horizontal_japanese:
        japanese_forms_only(font)
    subsetter = subset.Subsetter(options)
    subsetter.populate(text=text)
    subsetter.subset(font)
    use_desktop_line_metrics(font)
    subset.save_font(font, output, options)
    return font["name"].getDebugName(0)


def japanese_forms_only(font):
    """Keeps, of the languages the face's layout tables name, Japanese and the default: the
    browser shapes text marked lang="ja" with those, so the other languages' local forms
    would only be carried."""
    for tag in ("GSUB", "GPOS"):
        if tag not in font:
            continue
        for record in font[tag].table.ScriptList.ScriptRecord:
            script = record.Script
            script.LangSysRecord = [r for r in script.LangSysRecord if r.LangSysTag == "JAN "]
            script.LangSysCount = len(script.LangSysRecord)


def use_desktop_line_metrics(font):
    """Gives the font the ascent and descent of the desktop's Gothic (IPAPGothic: 1802 and 401
    of 2048 units), so that every browser lays lines out as the desktop does; browsers differ
    in honouring CSS overrides of these."""
    units = font["head"].unitsPerEm
    ascent, descent = round(units * 1802 / 2048), round(units * 401 / 2048)
    hhea, os2 = font["hhea"], font["OS/2"]
    hhea.ascent, hhea.descent, hhea.lineGap = ascent, -descent, 0
    os2.sTypoAscender, os2.sTypoDescender, os2.sTypoLineGap = ascent, -descent, 0
    os2.usWinAscent, os2.usWinDescent = ascent, descent
    os2.fsSelection |= 1 << 7  # USE_TYPO_METRICS


def ofl_text(copyright_file):
    """The SIL-1.1 licence paragraph of a Debian copyright file, as plain text."""
    lines = []
    inside = False
    with open(copyright_file, encoding="utf-8") as f:
        for line in f:
            if line.startswith("License: SIL-1.1"):
                inside = True  # a stanza's one-line licence field has no indented text
                continue
            if inside:
                if not line.startswith(" "):
                    if lines:
                        break
                    inside = False
                    continue
                body = line[1:].rstrip("\n")
                lines.append("" if body == "." else body)
    if not lines:
        sys.exit(f"subset_font: no SIL-1.1 licence text in {copyright_file}")
    return "\n".join(lines).strip() + "\n"


def main(argv):
    horizontal_japanese = "--horizontal-japanese" in argv
    argv = [a for a in argv if a != "--horizontal-japanese"]
    if len(argv) not in (4, 6):
        sys.exit(__doc__)
    notice = write_subset(argv[1], argv[2], argv[3], horizontal_japanese)
    if len(argv) == 6:
        with open(argv[4], "w", encoding="utf-8") as f:
            f.write(f"{FAMILY} (subset): {notice}\n\n{ofl_text(argv[5])}")


if __name__ == "__main__":
    main(sys.argv)
