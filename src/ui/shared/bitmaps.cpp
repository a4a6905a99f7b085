// SPDX-FileCopyrightText: 2026 The parking-experiment authors
// SPDX-License-Identifier: MIT
#include "ui/shared/bitmaps.h"

#include "ui/shared/pixel_rows.h"

#include <array>
#include <span>

namespace assets::pixels {
namespace {

// Builds the program's pictures in memory from rows of palette letters and from pip layouts.
// Compile-time checks first prove that the rows and layouts fit their pictures, so the drawing
// loops index them without tests of their own. fromRows expands the icon and the car, and drawFace
// paints the die faces. The public functions keep each result in a function-local static and
// return references to it, with bitmapOf translating a control's picture into one of those calls.
constexpr bool isPaletteLetter(char letter) {
    for (const PaletteEntry& entry : palette) {
        if (entry.letter == letter) {
            return true;
        }
    }
    return false;
}

// Only ever called with letters that the checks below have proven to be in the palette.
constexpr std::uint32_t colourOf(char letter) {
    for (const PaletteEntry& entry : palette) {
        if (entry.letter == letter) {
            return entry.rgb;
        }
    }
    return 0;
}

// A mistyped row (wrong length, a letter outside the palette, a gap or an overlap between
// runs) stops the build instead of showing up as a stray pixel.
constexpr bool fillsPicture(std::span<const RowRun> runs, int width, int height) {
    // The row at which the next run must start. Runs 0 to 2 and 3 to 3 fill a height of 4; runs 0
    // to 2 and 4 to 4 fail, because the second starts at 4 while nextRow is 3.
    int nextRow = 0;
    for (const RowRun& run : runs) {
        if (run.first != nextRow || run.last < run.first ||
            run.pixels.size() != static_cast<std::size_t>(width)) {
            return false;
        }
        for (char letter : run.pixels) {
            if (!isPaletteLetter(letter)) {
                return false;
            }
        }
        nextRow = run.last + 1;
    }
    // Rejects a table that ends early or runs past the height, and an empty table for a height
    // above 0.
    return nextRow == height;
}

static_assert(fillsPicture(carRows, carWidth, carHeight));
static_assert(fillsPicture(iconRows, iconWidth, iconHeight));

Bitmap fromRows(std::span<const RowRun> runs, int width, int height) {
    Bitmap bitmap{width, height, std::vector<std::uint32_t>(std::size_t(width * height))};
    for (const RowRun& run : runs) {
        // One run stands for identical rows, first and last included, so its single string is
        // painted once for each of them.
        for (int y = run.first; y <= run.last; ++y) {
            for (int x = 0; x < width; ++x) {
                bitmap.rgb[std::size_t(y * width + x)] =
                    colourOf(run.pixels[static_cast<std::size_t>(x)]);
            }
        }
    }
    return bitmap;
}

// A round pip is a stack of rows, each centred on the pip's bounding box.
constexpr int bigPipRows[] = {4, 6, 8, 8, 8, 8, 6, 4};
constexpr int smallPipRows[] = {3, 5, 7, 7, 7, 5, 3};

// The top left of a pip's bounding box, not its centre: 12 plus half of the 8-pixel box puts face
// 1's pip at 16, the middle of 32.
struct Corner {
    int x;
    int y;
};

constexpr Corner face1Pips[] = {{12, 12}};
constexpr Corner face2Pips[] = {{20, 4}, {4, 20}};
constexpr Corner face3Pips[] = {{20, 4}, {12, 12}, {4, 20}};
constexpr Corner face4Pips[] = {{4, 4}, {20, 4}, {4, 20}, {20, 20}};
constexpr Corner face5Pips[] = {{4, 4}, {20, 4}, {4, 20}, {20, 20}, {12, 12}};
// Columns at 6 and 19 leave 6 pixels at either side of the 32 wide face; rows at 4, 13 and 22
// leave 4 above and below in 33.
constexpr Corner face6Pips[] = {{6, 4}, {19, 4}, {6, 13}, {19, 13}, {6, 22}, {19, 22}};

struct FaceLayout {
    int width;
    int height;
    char pipColour;
    std::span<const int> pipRows;
    std::span<const Corner> pips;
};

// The position in this table is the face number minus 1, which dieFaceBitmap relies on.
constexpr FaceLayout faceLayouts[] = {
    {32, 32, 'R', bigPipRows, face1Pips},   // face 1
    {31, 31, 'K', smallPipRows, face2Pips}, // face 2
    {31, 31, 'K', smallPipRows, face3Pips}, // face 3
    {31, 31, 'K', smallPipRows, face4Pips}, // face 4
    {31, 31, 'K', smallPipRows, face5Pips}, // face 5
    {32, 33, 'K', smallPipRows, face6Pips}, // face 6
};

// A row can only be centred if it leaves an even margin, and every pip must lie inside the
// face with a white border around it.
constexpr bool fitsFace(const FaceLayout& layout) {
    // The number of rows is also the width of the box, so a pip's box is square.
    const int size = static_cast<int>(layout.pipRows.size());
    for (int rowWidth : layout.pipRows) {
        if (rowWidth < 1 || rowWidth > size || (size - rowWidth) % 2 != 0) {
            return false;
        }
    }
    for (const Corner& pip : layout.pips) {
        // In a face 31 wide, a 7-pixel pip may start at 23 at most: it covers columns 23 to 29 and
        // leaves column 30 as border.
        if (pip.x < 1 || pip.y < 1 || pip.x + size > layout.width - 1 ||
            pip.y + size > layout.height - 1) {
            return false;
        }
    }
    return isPaletteLetter(layout.pipColour);
}

constexpr bool allFacesFit() {
    for (const FaceLayout& layout : faceLayouts) {
        if (!fitsFace(layout)) {
            return false;
        }
    }
    return true;
}

static_assert(allFacesFit());

Bitmap drawFace(const FaceLayout& layout) {
    Bitmap bitmap{
        layout.width, layout.height,
        std::vector<std::uint32_t>(std::size_t(layout.width * layout.height), colourOf('W'))};
    const int size = static_cast<int>(layout.pipRows.size());
    const std::uint32_t ink = colourOf(layout.pipColour);
    for (const Corner& pip : layout.pips) {
        for (int row = 0; row < size; ++row) {
            const int rowWidth = layout.pipRows[static_cast<std::size_t>(row)];
            // The first row of face 1's pip is 4 wide in a box of 8 at x 12, so left is 12 + 2 =
            // 14 and columns 14 to 17 are inked.
            const int left = pip.x + (size - rowWidth) / 2;
            for (int x = left; x < left + rowWidth; ++x) {
                bitmap.rgb[std::size_t((pip.y + row) * layout.width + x)] = ink;
            }
        }
    }
    return bitmap;
}

} // namespace

const Bitmap& windowIconBitmap() {
    static const Bitmap icon = fromRows(iconRows, iconWidth, iconHeight);
    return icon;
}

const Bitmap& carBitmap() {
    static const Bitmap car = fromRows(carRows, carWidth, carHeight);
    return car;
}

const Bitmap& dieFaceBitmap(int face) {
    // The first call draws all six faces, whichever face it asks for.
    static const auto faces = [] {
        std::array<Bitmap, std::size(faceLayouts)> bitmaps;
        for (std::size_t i = 0; i < bitmaps.size(); ++i) {
            bitmaps[i] = drawFace(faceLayouts[i]);
        }
        return bitmaps;
    }();
    // Static, so that a reference to it stays valid after the call.
    static const Bitmap none;
    if (face < 1 || face > static_cast<int>(faces.size())) {
        return none;
    }
    return faces[static_cast<std::size_t>(face - 1)];
}

const Bitmap& bitmapOf(PictureAsset picture) {
    switch (picture) {
    case PictureAsset::Car: return carBitmap();
    case PictureAsset::DieFace1: return dieFaceBitmap(1);
    case PictureAsset::DieFace2: return dieFaceBitmap(2);
    case PictureAsset::DieFace3: return dieFaceBitmap(3);
    case PictureAsset::DieFace4: return dieFaceBitmap(4);
    case PictureAsset::DieFace5: return dieFaceBitmap(5);
    case PictureAsset::DieFace6: return dieFaceBitmap(6);
    case PictureAsset::None: break;
    }
    // Face 0 is out of range on purpose: it yields the shared empty bitmap.
    return dieFaceBitmap(0);
}

} // namespace assets::pixels
