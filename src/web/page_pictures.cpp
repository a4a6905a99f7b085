// SPDX-FileCopyrightText: 2026 The parking-experiment authors
// SPDX-License-Identifier: MIT
#include "web/page_pictures.h"

#include "ui/shared/bitmaps.h"
#include "web/dom.h"

#include <algorithm>
#include <vector>

using emscripten::val;

void drawPicture(emscripten::val& canvas, const assets::pixels::Bitmap& bitmap) {
    const int w = std::min(canvas["width"].as<int>(), bitmap.width);
    const int h = std::min(canvas["height"].as<int>(), bitmap.height);
    if (w <= 0 || h <= 0)
        return;
    std::vector<unsigned char> rgba(static_cast<std::size_t>(w * h * 4));
    for (int y = 0; y < h; ++y) {
        for (int x = 0; x < w; ++x) {
            const std::uint32_t rgb = bitmap.at(x, y);
            unsigned char* pixel = &rgba[static_cast<std::size_t>((y * w + x) * 4)];
            pixel[0] = static_cast<unsigned char>(rgb >> 16);
            pixel[1] = static_cast<unsigned char>(rgb >> 8);
            pixel[2] = static_cast<unsigned char>(rgb);
            pixel[3] = 255;
        }
    }
    val context = canvas.call<val>("getContext", std::string("2d"));
    val image = context.call<val>("createImageData", w, h);
    image["data"].call<void>("set", val(emscripten::typed_memory_view(rgba.size(), rgba.data())));
    context.call<void>("putImageData", image, 0, 0);
}

std::string pngDataUrl(const assets::pixels::Bitmap& bitmap) {
    val canvas = dom::create("canvas");
    canvas.set("width", bitmap.width);
    canvas.set("height", bitmap.height);
    drawPicture(canvas, bitmap);
    return canvas.call<std::string>("toDataURL", std::string("image/png"));
}
