// SPDX-FileCopyrightText: 2026 The parking-experiment authors
// SPDX-License-Identifier: MIT
#pragma once

#include <cstdint>
#include <vector>

// The program's pictures as pixels, drawn from the rows in pixel_rows.h and the pip layouts of
// the die faces. Every pixel is one of the palette's six colours and fully opaque.
namespace assets::pixels {

struct Bitmap {
    int width = 0;
    int height = 0;
    std::vector<std::uint32_t> rgb; // 0xRRGGBB, row by row from the top, left to right

    std::uint32_t at(int x, int y) const { return rgb[std::size_t(y * width + x)]; }
};

enum class PictureAsset { None, Car, DieFace1, DieFace2, DieFace3, DieFace4, DieFace5, DieFace6 };

// Each drawn once; later calls return the same bitmap.
const Bitmap& windowIconBitmap(); // 32 x 32
const Bitmap& carBitmap();        // 22 x 32
// Face 1 to 6: 32 x 32, 31 x 31 for faces 2 to 5, 32 x 33 for face 6; an empty bitmap (0 x 0)
// for any other face.
const Bitmap& dieFaceBitmap(int face);
// The bitmap a picture control shows; empty for None.
const Bitmap& bitmapOf(PictureAsset picture);

} // namespace assets::pixels
