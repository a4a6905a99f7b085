# SPDX-FileCopyrightText: 2026 The parking-experiment authors
# SPDX-License-Identifier: MIT
"""The pages' fonts, cut to horizontal Japanese, show every character of their page as the face
with all its forms does: in headless Chromium, each weight's text (the page's characters,
lang="ja", with the proportional widths the pages ask for) drawn in the font the page carries
and in one cut again here from the same collection with every form kept, pixel for pixel.

Environment, for the experiment page and for the companion page: PARKING_PAGE_FONTS and
PARKING_COMPANION_FONTS (the regular and the bold WOFF2 the page carries, parted by ";"),
PARKING_PAGE_CHARACTERS and PARKING_COMPANION_CHARACTERS (the characters they were cut to);
NOTO_CJK_DIR (the collections)."""

import base64
import os
import sys
import tempfile
import unittest

sys.path.insert(0, os.path.dirname(__file__))
sys.path.insert(0, os.path.join(os.path.dirname(__file__), "..", "..", "src", "web"))
import browser  # noqa: E402
import subset_font  # noqa: E402

# the page's name, its two fonts and the characters they were cut to
CUTS = [(page, os.environ.get(f"PARKING_{page.upper()}_FONTS", "").split(";"),
         os.environ.get(f"PARKING_{page.upper()}_CHARACTERS", ""))
        for page in ("page", "companion")]
NOTO = os.environ.get("NOTO_CJK_DIR", "/usr/share/fonts/opentype/noto")
COLLECTIONS = ("NotoSansCJK-Regular.ttc", "NotoSansCJK-Bold.ttc")

# One block per font, the same text in each, its lines a whole number of pixels apart so that
# every block is drawn at the same fractions of a pixel.
PAGE = """<!DOCTYPE html><html lang="ja"><head><meta charset="utf-8"><style>
@font-face { font-family: "Shipped"; src: url(data:font/woff2;base64,@SHIPPED@) format("woff2"); }
@font-face { font-family: "Whole"; src: url(data:font/woff2;base64,@WHOLE@) format("woff2"); }
body { margin: 0; background: #fff; }
div { width: 900px; padding: 4px; font-size: 24px; line-height: 38px; color: #000;
      font-feature-settings: "palt"; word-break: break-all; }
</style></head><body><div id="shipped" style="font-family: Shipped"></div>
<div id="whole" style="font-family: Whole"></div>
<div id="other" style="font-family: serif"></div></body></html>"""


def encoded(path):
    with open(path, "rb") as f:
        return base64.b64encode(f.read()).decode("ascii")


@unittest.skipUnless(all(os.path.exists(p) for _, fonts, characters in CUTS
                         for p in fonts + [characters]),
                     "the pages' fonts are not built (PARKING_PAGE_FONTS, PARKING_COMPANION_FONTS)")
class FontCutTest(unittest.TestCase):
    def test_the_cut_changes_no_glyph_the_page_shows(self):
        folder = tempfile.mkdtemp(prefix="font-cut-")
        b = browser.Browser()
        try:
            for name, fonts, characters in CUTS:
                with open(characters, encoding="utf-8") as f:
                    # the page's characters, and each beside the next, for the pairs' spacing too
                    text = "".join(sorted(set(f.read()) - set("\n\r\t")))
                for shipped, collection in zip(fonts, COLLECTIONS):
                    with self.subTest(page=name, font=os.path.basename(shipped)):
                        whole = os.path.join(folder, "whole.woff2")
                        subset_font.write_subset(os.path.join(NOTO, collection), characters, whole)
                        self.assertLess(os.path.getsize(shipped), os.path.getsize(whole))
                        page = os.path.join(folder, "fonts.html")
                        with open(page, "w", encoding="utf-8") as f:
                            f.write(PAGE.replace("@SHIPPED@", encoded(shipped))
                                    .replace("@WHOLE@", encoded(whole)))
                        b.driver.get("file://" + page)
                        b.driver.execute_async_script(
                            "const done = arguments[arguments.length - 1], text = arguments[0];"
                            "for (const id of ['shipped', 'whole', 'other']) document.getElementById(id).textContent = text;"
                            "document.fonts.ready.then(() => requestAnimationFrame(() => done()));", text)
                        self.assertTrue(b.driver.execute_script(
                            "return document.fonts.check('24px Shipped', arguments[0])"
                            " && document.fonts.check('24px Whole', arguments[0])", text))
                        drawn = [browser.decode_png(b.driver.find_element("id", id_).screenshot_as_png)
                                 for id_ in ("shipped", "whole", "other")]
                        self.assertEqual((drawn[0].width, drawn[0].height),
                                         (drawn[1].width, drawn[1].height))
                        self.assertGreater(drawn[0].height, 100)  # the text is there, many lines
                        self.assertEqual(drawn[0].differing_pixels(drawn[1], 0), 0)
                        # and the comparison sees a face that differs
                        self.assertGreater(drawn[0].differing_pixels(drawn[2], 0), 1000)
        finally:
            b.quit()


if __name__ == "__main__":
    unittest.main(verbosity=2)
