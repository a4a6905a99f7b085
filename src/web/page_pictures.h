// SPDX-FileCopyrightText: 2026 The parking-experiment authors
// SPDX-License-Identifier: MIT
#pragma once

#include <emscripten/val.h>

#include <string>

namespace assets::pixels {
struct Bitmap;
}

// A canvas of at most width x height pixels showing the bitmap from its top-left corner, one
// canvas pixel per bitmap pixel; the page's CSS keeps it crisp when zoomed.
emscripten::val pictureCanvas(const assets::pixels::Bitmap& bitmap, int width, int height);

// The bitmap as a PNG data URL, for the favicon.
std::string pngDataUrl(const assets::pixels::Bitmap& bitmap);
