# SPDX-FileCopyrightText: 2026 The parking-experiment authors
# SPDX-License-Identifier: MIT
"""The page as a browser prints it, without background graphics: one A4 page with the main
window across it, its walls, dividers and rules drawn, its cars printed as pictures, and no
background colour. Checked on the PDF rendered at 96 dpi by poppler-utils (pdfinfo, pdftoppm).
"""

import os
import shutil
import subprocess
import tempfile

import browser

AVAILABLE = bool(shutil.which("pdftoppm") and shutil.which("pdfinfo"))
MAIN = (490, 608)  # the main window at 1:1, CSS px


def luminance(pixel):
    return (pixel[0] * 299 + pixel[1] * 587 + pixel[2] * 114) / 1000


def check(test, pdf):
    """pdf: the printed page's bytes, printed with cars in bays 1 and 4 of the fixed lot."""
    with tempfile.TemporaryDirectory() as folder:
        path = os.path.join(folder, "page.pdf")
        with open(path, "wb") as f:
            f.write(pdf)
        info = subprocess.run(["pdfinfo", path], check=True, capture_output=True, text=True).stdout
        fields = dict(line.split(":", 1) for line in info.splitlines() if ":" in line)
        test.assertEqual(fields["Pages"].strip(), "1")
        test.assertIn("(A4)", fields["Page size"])
        subprocess.run(["pdftoppm", "-r", "96", "-png", "-singlefile", path,
                        os.path.join(folder, "page")], check=True)
        image = browser.read_png(os.path.join(folder, "page.png"))

    ink = [[luminance(p) < 160 for p in row] for row in image.rows]
    # The window's extent from its own ink: the left border of 終了 (window x 0) to the
    # right border of 初期化 (x 489), the top of both (y 0).
    columns = [x for x in range(image.width) if any(ink[y][x] for y in range(image.height))]
    rows = [y for y in range(image.height) if any(ink[y])]
    left, right, top = columns[0], columns[-1], rows[0]
    scale = (right - left) / 489
    test.assertGreater(scale * MAIN[0], image.width * 0.6, "the window fills the page's width")
    test.assertLess(top + scale * MAIN[1], image.height)

    def inked(x, y):
        """Ink within a pixel and a half of window point (x, y)."""
        px, py = round(left + x * scale), round(top + y * scale)
        return any(ink[j][i] for j in range(py - 2, py + 3) for i in range(px - 2, px + 3))

    def share_inked(x1, y1, x2, y2, step=0.5):
        """The share of points along the window line from (x1, y1) to (x2, y2) with ink."""
        count = int(max(abs(x2 - x1), abs(y2 - y1)) / step)
        points = [(x1 + (x2 - x1) * k / count, y1 + (y2 - y1) * k / count) for k in range(count + 1)]
        hits = [inked(x, y) for x, y in points]
        return sum(hits) / len(hits)

    # window coordinates of the lines (twips / 15)
    lines = [("Line4 wall", 80, 362, 80, 518), ("Line6 back wall", 82, 360, 158, 360),
             ("Line9 wall", 328, 362, 328, 518), ("Line2 road", 26, 520, 214, 520),
             ("Line7 rule", 10, 296, 478, 296), ("Line8 rule", 10, 552, 478, 552),
             ("Line3 lane divider", 120, 364, 120, 516), ("Line14 bay divider", 84, 416, 156, 416),
             ("Line15 bay divider", 84, 464, 156, 464), ("Line13 lane divider", 368, 364, 368, 516),
             ("Line17 bay divider", 332, 464, 404, 464)]
    for name, *points in lines:
        with test.subTest(line=name):
            test.assertGreater(share_inked(*points), 0.95)
    # and nothing in the middle of an empty bay, beside the lane divider
    test.assertEqual(share_inked(140, 372, 140, 408), 0)
    # the car in bay 4 printed as a picture: blue in its place
    blue = [p for row in image.crop(round(left + 128 * scale), round(top + 424 * scale),
                                    round(22 * scale), round(32 * scale))
            for p in row if p[2] > 150 and p[0] < 80]
    test.assertGreater(len(blue), 50)
    # no background graphics: the title's yellow is not printed
    yellow = [p for row in image.rows for p in row if p[0] > 200 and p[1] > 200 and p[2] < 100]
    test.assertEqual(yellow, [])
