// SPDX-FileCopyrightText: 2026 The parking-experiment authors
// SPDX-License-Identifier: MIT
#pragma once

#include <emscripten/val.h>

#include <string>

namespace assets::pixels {
struct Bitmap;
}

// Draws the bitmap into the canvas from its top-left corner, one canvas pixel per bitmap pixel,
// as much as the canvas holds; the page's CSS keeps it crisp when zoomed.
void drawPicture(emscripten::val& canvas, const assets::pixels::Bitmap& bitmap);

// The bitmap as a PNG data URL, for the favicon.
std::string pngDataUrl(const assets::pixels::Bitmap& bitmap);
