// SPDX-FileCopyrightText: 2026 The parking-experiment authors
// SPDX-License-Identifier: MIT
// Writes the window icon, as drawn from its rows, to a binary PPM file, from which the served
// page's icons are enlarged. Runs under node on the real file system.
// Usage: write_icon_pixels <output file>
#include "ui/shared/bitmaps.h"

#include <fstream>
#include <iostream>

int main(int argc, char** argv) {
    if (argc != 2) {
        std::cerr << "usage: write_icon_pixels <output file>\n";
        return 2;
    }
    const assets::pixels::Bitmap& icon = assets::pixels::windowIconBitmap();
    std::ofstream out(argv[1], std::ios::binary | std::ios::trunc);
    out << "P6\n" << icon.width << ' ' << icon.height << "\n255\n";
    for (int y = 0; y < icon.height; ++y) {
        for (int x = 0; x < icon.width; ++x) {
            const std::uint32_t rgb = icon.at(x, y);
            out.put(static_cast<char>(rgb >> 16)).put(static_cast<char>(rgb >> 8))
                .put(static_cast<char>(rgb));
        }
    }
    return out ? 0 : 1;
}
