// SPDX-FileCopyrightText: 2026 The parking-experiment authors
// SPDX-License-Identifier: MIT
#include "theme_icons.h"

#include "small_icon_rows.h"
#include "ui/assets/pictures.h"
#include "ui/shared/pixel_rows.h"

#include <optional>

namespace theme_icons {
namespace {

// The palette holds colours without alpha, so the top byte is set to opaque here. An unknown
// letter gives nullopt, which isWellFormed() turns into a build error.
constexpr std::optional<QRgb> paletteColour(char letter) {
    for (const auto& entry : assets::pixels::palette) {
        if (entry.letter == letter)
            return 0xFF000000u | entry.rgb;
    }
    return std::nullopt;
}

// A mistyped row stops the build instead of showing up as a stray pixel.
constexpr bool isWellFormed() {
    for (std::string_view row : smallIconRows) {
        if (row.size() != std::size_t(smallIconSize))
            return false;
        for (char letter : row) {
            if (!paletteColour(letter))
                return false;
        }
    }
    return true;
}
static_assert(isWellFormed());

QImage smallIcon() {
    QImage image(smallIconSize, smallIconSize, QImage::Format_RGB32);
    for (int y = 0; y < smallIconSize; ++y) {
        // The dereference relies on the static_assert above: each row has 16 letters and each
        // letter has a colour.
        for (int x = 0; x < smallIconSize; ++x)
            image.setPixel(x, y, *paletteColour(smallIconRows[y][std::size_t(x)]));
    }
    return image;
}

QImage enlarged(const QImage& design, int factor) {
    QImage image(design.width() * factor, design.height() * factor, QImage::Format_RGB32);
    for (int y = 0; y < image.height(); ++y) {
        // Integer division repeats the pixels: at factor 2, columns 0 and 1 both read design
        // column 0.
        for (int x = 0; x < image.width(); ++x)
            image.setPixel(x, y, design.pixel(x / factor, y / factor));
    }
    return image;
}

} // namespace

QImage icon(int size) {
    // This must come first, since 16 is no multiple of 32 and would be refused below.
    if (size == smallIconSize)
        return smallIcon();
    const QImage design = assets::windowIcon();
    // Zero would pass the remainder test, hence the sign check. 64 gives factor 2, while 48 leaves
    // 16 over and returns a null image.
    if (size <= 0 || size % design.width() != 0)
        return {};
    return enlarged(design, size / design.width());
}

} // namespace theme_icons
