#include "ui/assets/icon_file.h"

#include <QtEndian>

namespace assets {
namespace {

void appendLe16(QByteArray& out, quint16 value) {
    char bytes[2];
    qToLittleEndian(value, bytes);
    out.append(bytes, 2);
}

void appendLe32(QByteArray& out, quint32 value) {
    char bytes[4];
    qToLittleEndian(value, bytes);
    out.append(bytes, 4);
}

} // namespace

// Layout: ICONDIR, one ICONDIRENTRY, then a BMP without its file header whose height counts
// the colour rows and the mask rows together. Both bitmaps run bottom-up with rows padded to
// four bytes; a clear AND bit means the pixel is drawn.
QByteArray icoFile(const QImage& image) {
    if (image.isNull() || image.width() > 256 || image.height() > 256) {
        return {};
    }
    const QImage rgb = image.convertToFormat(QImage::Format_RGB32);
    const int width = rgb.width();
    const int height = rgb.height();
    const int colourStride = (width * 3 + 3) / 4 * 4;
    const int maskStride = (width + 31) / 32 * 4;
    constexpr int dirSize = 6 + 16;
    constexpr int infoSize = 40;
    const quint32 bitmapSize = quint32(infoSize + (colourStride + maskStride) * height);

    QByteArray out;
    out.reserve(dirSize + int(bitmapSize));

    appendLe16(out, 0); // reserved
    appendLe16(out, 1); // resource type: icon
    appendLe16(out, 1); // one image

    out.append(char(width == 256 ? 0 : width)); // 0 stands for 256
    out.append(char(height == 256 ? 0 : height));
    out.append(char(0)); // no colour table
    out.append(char(0)); // reserved
    appendLe16(out, 1);  // planes
    appendLe16(out, 24); // bits per pixel
    appendLe32(out, bitmapSize);
    appendLe32(out, dirSize);

    appendLe32(out, infoSize);
    appendLe32(out, quint32(width));
    appendLe32(out, quint32(height * 2));
    appendLe16(out, 1);  // planes
    appendLe16(out, 24); // bits per pixel
    appendLe32(out, 0);  // uncompressed
    appendLe32(out, quint32((colourStride + maskStride) * height));
    appendLe32(out, 0); // pixels per metre, x and y: left open
    appendLe32(out, 0);
    appendLe32(out, 0); // colours used / important: none, no colour table
    appendLe32(out, 0);

    for (int y = height - 1; y >= 0; --y) {
        const auto* line = reinterpret_cast<const QRgb*>(rgb.constScanLine(y));
        for (int x = 0; x < width; ++x) {
            out.append(char(qBlue(line[x])));
            out.append(char(qGreen(line[x])));
            out.append(char(qRed(line[x])));
        }
        out.append(colourStride - width * 3, char(0));
    }
    out.append(maskStride * height, char(0));
    return out;
}

} // namespace assets
