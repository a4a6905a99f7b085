// SPDX-FileCopyrightText: 2026 The parking-experiment authors
// SPDX-License-Identifier: MIT
#pragma once

#include <emscripten/val.h>

#include <string>
#include <vector>

namespace assets::pixels {
struct Bitmap;
}

// The bitmap's pixels as RGBA bytes, row by row from the top left, as ImageData holds them.
std::vector<unsigned char> rgbaOf(const assets::pixels::Bitmap& bitmap);

// Shows the bitmap in the canvas from its top-left corner, as much as the canvas's own size
// (its width and height when first drawn) holds: through the page shell's paintPicture, which
// draws it at the screen's resolution, or else one canvas pixel per bitmap pixel.
void drawPicture(emscripten::val& canvas, const assets::pixels::Bitmap& bitmap);

// The bitmap as a PNG data URL, for the favicon.
std::string pngDataUrl(const assets::pixels::Bitmap& bitmap);
