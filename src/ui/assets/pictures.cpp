/*
 * Turns the shared bitmaps into opaque QImages on first request and hands out copies of those
 * cached images, so later calls convert nothing.
 */
#include "ui/assets/pictures.h"

#include "ui/shared/bitmaps.h"

#include <array>

namespace assets {
namespace {

QImage toImage(const pixels::Bitmap& bitmap) {
    QImage image(bitmap.width, bitmap.height, QImage::Format_RGB32);
    for (int y = 0; y < bitmap.height; ++y) {
        auto* line = reinterpret_cast<QRgb*>(image.scanLine(y));
        // Format_RGB32 wants 0xFF in the top byte of each pixel, so it is set over the bitmap's
        // value.
        for (int x = 0; x < bitmap.width; ++x)
            line[x] = 0xFF000000u | bitmap.at(x, y);
    }
    return image;
}

} // namespace

// Built once: QImage copies share their pixels, so the twelve car controls hold one picture.
QImage windowIcon() {
    static const QImage icon = toImage(pixels::windowIconBitmap());
    return icon;
}

QImage carPicture() {
    static const QImage car = toImage(pixels::carBitmap());
    return car;
}

QImage dieFace(int face) {
    static const auto faces = [] {
        std::array<QImage, 6> images;
        for (std::size_t i = 0; i < images.size(); ++i)
            images[i] = toImage(pixels::dieFaceBitmap(int(i) + 1));
        return images;
    }();
    // Checked before the subtraction: face 0 would become index -1, a huge size_t; face 6 reads
    // index 5.
    if (face < 1 || face > static_cast<int>(faces.size()))
        return {};
    return faces[static_cast<std::size_t>(face - 1)];
}

} // namespace assets
