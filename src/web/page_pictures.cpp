// SPDX-FileCopyrightText: 2026 The parking-experiment authors
// SPDX-License-Identifier: MIT
#include "web/page_pictures.h"

#include "ui/shared/bitmaps.h"
#include "web/dom.h"

#include <algorithm>
#include <vector>

using emscripten::val;

namespace {

// The bitmap's pixels one for one, cut to the canvas.
void putPixels(val& canvas, const assets::pixels::Bitmap& bitmap) {
    const int w = std::min(canvas["width"].as<int>(), bitmap.width);
    const int h = std::min(canvas["height"].as<int>(), bitmap.height);
    if (w <= 0 || h <= 0)
        return;
    std::vector<unsigned char> rgba = rgbaOf(bitmap);
    val context = canvas.call<val>("getContext", std::string("2d"));
    val image = context.call<val>("createImageData", bitmap.width, bitmap.height);
    image["data"].call<void>("set", val(emscripten::typed_memory_view(rgba.size(), rgba.data())));
    context.call<void>("putImageData", image, 0, 0);
}

} // namespace

std::vector<unsigned char> rgbaOf(const assets::pixels::Bitmap& bitmap) {
    std::vector<unsigned char> rgba(static_cast<std::size_t>(bitmap.width * bitmap.height * 4));
    for (int y = 0; y < bitmap.height; ++y) {
        for (int x = 0; x < bitmap.width; ++x) {
            const std::uint32_t rgb = bitmap.at(x, y);
            unsigned char* pixel = &rgba[static_cast<std::size_t>((y * bitmap.width + x) * 4)];
            pixel[0] = static_cast<unsigned char>(rgb >> 16);
            pixel[1] = static_cast<unsigned char>(rgb >> 8);
            pixel[2] = static_cast<unsigned char>(rgb);
            pixel[3] = 255;
        }
    }
    return rgba;
}

void drawPicture(val& canvas, const assets::pixels::Bitmap& bitmap) {
    // The page's shell draws a window's picture at the screen's own resolution and again
    // whenever the window's scale or the pixel ratio changes, so it keeps the pixels.
    const val paint = val::module_property("paintPicture");
    if (paint.typeOf().as<std::string>() != "function") {
        putPixels(canvas, bitmap);
        return;
    }
    std::vector<unsigned char> rgba = rgbaOf(bitmap);
    paint(canvas, val(emscripten::typed_memory_view(rgba.size(), rgba.data())), bitmap.width,
          bitmap.height);
}

std::string pngDataUrl(const assets::pixels::Bitmap& bitmap) {
    val canvas = dom::create("canvas");
    canvas.set("width", bitmap.width);
    canvas.set("height", bitmap.height);
    putPixels(canvas, bitmap);
    return canvas.call<std::string>("toDataURL", std::string("image/png"));
}
