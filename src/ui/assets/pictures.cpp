#include "ui/assets/pictures.h"

#include "ui/assets/pixel_rows.h"

#include <QtMath>

#include <array>
#include <span>

namespace assets {
namespace {

using pixels::RowRun;

constexpr bool isPaletteLetter(char letter) {
    for (const pixels::PaletteEntry& entry : pixels::palette) {
        if (entry.letter == letter) {
            return true;
        }
    }
    return false;
}

// Only ever called with letters that the checks below have proven to be in the palette.
constexpr QRgb colourOf(char letter) {
    for (const pixels::PaletteEntry& entry : pixels::palette) {
        if (entry.letter == letter) {
            return 0xFF000000u | entry.rgb;
        }
    }
    return 0;
}

// A mistyped row (wrong length, a letter outside the palette, a gap or an overlap between
// runs) stops the build instead of showing up as a stray pixel.
constexpr bool fillsPicture(std::span<const RowRun> runs, int width, int height) {
    int nextRow = 0;
    for (const RowRun& run : runs) {
        if (run.first != nextRow || run.last < run.first ||
            run.pixels.size() != static_cast<std::size_t>(width)) {
            return false;
        }
        for (char letter : run.pixels) {
            if (!isPaletteLetter(letter)) {
                return false;
            }
        }
        nextRow = run.last + 1;
    }
    return nextRow == height;
}

static_assert(fillsPicture(pixels::carRows, pixels::carWidth, pixels::carHeight));
static_assert(fillsPicture(pixels::iconRows, pixels::iconWidth, pixels::iconHeight));

QImage fromRows(std::span<const RowRun> runs, int width, int height) {
    QImage image(width, height, QImage::Format_RGB32);
    for (const RowRun& run : runs) {
        for (int y = run.first; y <= run.last; ++y) {
            auto* line = reinterpret_cast<QRgb*>(image.scanLine(y));
            for (int x = 0; x < width; ++x) {
                line[x] = colourOf(run.pixels[static_cast<std::size_t>(x)]);
            }
        }
    }
    return image;
}

// A round pip is a stack of rows, each centred on the pip's bounding box.
constexpr int bigPipRows[] = {4, 6, 8, 8, 8, 8, 6, 4};
constexpr int smallPipRows[] = {3, 5, 7, 7, 7, 5, 3};

struct Corner {
    int x;
    int y;
};

constexpr Corner face1Pips[] = {{12, 12}};
constexpr Corner face2Pips[] = {{20, 4}, {4, 20}};
constexpr Corner face3Pips[] = {{20, 4}, {12, 12}, {4, 20}};
constexpr Corner face4Pips[] = {{4, 4}, {20, 4}, {4, 20}, {20, 20}};
constexpr Corner face5Pips[] = {{4, 4}, {20, 4}, {4, 20}, {20, 20}, {12, 12}};
constexpr Corner face6Pips[] = {{6, 4}, {19, 4}, {6, 13}, {19, 13}, {6, 22}, {19, 22}};

struct FaceLayout {
    int width;
    int height;
    char pipColour;
    std::span<const int> pipRows;
    std::span<const Corner> pips;
};

constexpr FaceLayout faceLayouts[] = {
    {32, 32, 'R', bigPipRows, face1Pips},   // face 1
    {31, 31, 'K', smallPipRows, face2Pips}, // face 2
    {31, 31, 'K', smallPipRows, face3Pips}, // face 3
    {31, 31, 'K', smallPipRows, face4Pips}, // face 4
    {31, 31, 'K', smallPipRows, face5Pips}, // face 5
    {32, 33, 'K', smallPipRows, face6Pips}, // face 6
};

// A row can only be centred if it leaves an even margin, and every pip must lie inside the
// face with a white border around it.
constexpr bool fitsFace(const FaceLayout& layout) {
    const int size = static_cast<int>(layout.pipRows.size());
    for (int rowWidth : layout.pipRows) {
        if (rowWidth < 1 || rowWidth > size || (size - rowWidth) % 2 != 0) {
            return false;
        }
    }
    for (const Corner& pip : layout.pips) {
        if (pip.x < 1 || pip.y < 1 || pip.x + size > layout.width - 1 ||
            pip.y + size > layout.height - 1) {
            return false;
        }
    }
    return isPaletteLetter(layout.pipColour);
}

constexpr bool allFacesFit() {
    for (const FaceLayout& layout : faceLayouts) {
        if (!fitsFace(layout)) {
            return false;
        }
    }
    return true;
}

static_assert(allFacesFit());

QImage drawFace(const FaceLayout& layout) {
    QImage image(layout.width, layout.height, QImage::Format_RGB32);
    image.fill(colourOf('W'));
    const int size = static_cast<int>(layout.pipRows.size());
    const QRgb ink = colourOf(layout.pipColour);
    for (const Corner& pip : layout.pips) {
        for (int row = 0; row < size; ++row) {
            const int rowWidth = layout.pipRows[static_cast<std::size_t>(row)];
            auto* line = reinterpret_cast<QRgb*>(image.scanLine(pip.y + row));
            const int left = pip.x + (size - rowWidth) / 2;
            for (int x = left; x < left + rowWidth; ++x) {
                line[x] = ink;
            }
        }
    }
    return image;
}

} // namespace

// Built once: QImage copies share their pixels, so the twelve car controls hold one picture.
QImage windowIcon() {
    static const QImage icon = fromRows(pixels::iconRows, pixels::iconWidth, pixels::iconHeight);
    return icon;
}

QImage carPicture() {
    static const QImage car = fromRows(pixels::carRows, pixels::carWidth, pixels::carHeight);
    return car;
}

QImage dieFace(int face) {
    static const auto faces = [] {
        std::array<QImage, std::size(faceLayouts)> images;
        for (std::size_t i = 0; i < images.size(); ++i) {
            images[i] = drawFace(faceLayouts[i]);
        }
        return images;
    }();
    if (face < 1 || face > static_cast<int>(faces.size())) {
        return {};
    }
    return faces[static_cast<std::size_t>(face - 1)];
}

} // namespace assets
