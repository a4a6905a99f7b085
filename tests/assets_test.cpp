/*
 * Checks the pictures that the assets functions hand out, pixel by pixel, against sizes, boxes and
 * colours written down here. The data slots pair a picture with its expected values, and the
 * matching test slot reads them back by column name. Single pixels are read with forced alpha;
 * larger shapes such as lamps, roof and pips are found by a flood fill that groups touching pixels
 * into regions with a bounding box. The last tests check that repeated calls share one image and
 * that the icon file on disk decodes to the same pixels.
 */
#include "ui/assets/pictures.h"

#include <QImageReader>
#include <QPainter>
#include <QSet>
#include <QtTest>

#include <algorithm>
#include <functional>
#include <numeric>

namespace {

// Taken from Qt's colour names rather than from the pictures' own palette, so a mistyped
// palette entry shows up here.
const QRgb white = QColor(Qt::white).rgb();
const QRgb blue = QColor(Qt::blue).rgb();
const QRgb cyan = QColor(Qt::cyan).rgb();
const QRgb navy = QColor(Qt::darkBlue).rgb();
const QRgb red = QColor(Qt::red).rgb();
const QRgb black = QColor(Qt::black).rgb();
// QColor::rgb() gives alpha 255, so a raw pixel matches an entry here only if it is opaque.
const QSet<QRgb> palette{white, blue, cyan, navy, red, black};

// Eight entries: the icon, the car and the faces 1 to 6. Faces outside that range are null images
// and have their own test.
QList<QPair<QString, QImage>> allPictures() {
    QList<QPair<QString, QImage>> pictures{{QStringLiteral("icon"), assets::windowIcon()},
                                           {QStringLiteral("car"), assets::carPicture()}};
    for (int face = 1; face <= 6; ++face) {
        pictures.append({QStringLiteral("face %1").arg(face), assets::dieFace(face)});
    }
    return pictures;
}

// Call this from a _data slot, since QTest keeps the table of columns and rows for that time. The
// tests fetch the column by the name "picture", so both must change together.
void addAllPictures() {
    QTest::addColumn<QImage>("picture");
    for (const auto& [name, picture] : allPictures()) {
        QTest::newRow(qPrintable(name)) << picture;
    }
}

// Forces the alpha byte to 255 so that only the colour counts: 0x00FF0000 and 0xFFFF0000 both
// compare equal to red. Opacity itself needs the raw pixel.
QRgb rgbAt(const QImage& image, int x, int y) { return image.pixel(x, y) | 0xFF000000u; }

// Grows a box by one pixel at a time. A null QRect united with another gives the other, so the
// first ink pixel starts the box, and an all-white picture returns a null one.
QRect inkBounds(const QImage& image) {
    QRect bounds;
    for (int y = 0; y < image.height(); ++y) {
        for (int x = 0; x < image.width(); ++x) {
            if (rgbAt(image, x, y) != white) {
                bounds |= QRect(x, y, 1, 1);
            }
        }
    }
    return bounds;
}

// One region found by the flood fill. The points stand in the order the fill reached them, not row
// by row, so a caller that needs an order has to sort.
struct Blob {
    QSet<QRgb> colours;
    QRect box;
    QList<QPoint> points;
};

// The 8-connected regions of the pixels that `belongs` selects, in scan order.
QList<Blob> blobs(const QImage& image, const std::function<bool(QRgb)>& belongs) {
    QList<Blob> found;
    QList<bool> seen(image.width() * image.height(), false);
    // Rows lie one after another: in a picture 32 wide, (3, 2) has index 2 * 32 + 3 = 67.
    const auto index = [&](QPoint p) { return p.y() * image.width() + p.x(); };
    for (int y = 0; y < image.height(); ++y) {
        for (int x = 0; x < image.width(); ++x) {
            if (seen[index({x, y})] || !belongs(rgbAt(image, x, y))) {
                continue;
            }
            Blob blob;
            QList<QPoint> pending{{x, y}};
            // Pixels are marked when they are queued, not when they are taken out. Otherwise
            // several neighbours could queue the same pixel, and the tests that count a region's
            // points would count it twice.
            seen[index({x, y})] = true;
            while (!pending.isEmpty()) {
                const QPoint p = pending.takeLast();
                blob.points.append(p);
                blob.colours.insert(rgbAt(image, p.x(), p.y()));
                blob.box |= QRect(p, QSize(1, 1));
                for (int dy = -1; dy <= 1; ++dy) {
                    for (int dx = -1; dx <= 1; ++dx) {
                        const QPoint q = p + QPoint(dx, dy);
                        // The bounds check must come first: at x = -1 the index would land on the
                        // last pixel of the row above, and past the corners outside the list. The
                        // pixel p itself is among the nine but is already marked.
                        if (image.rect().contains(q) && !seen[index(q)] &&
                            belongs(rgbAt(image, q.x(), q.y()))) {
                            seen[index(q)] = true;
                            pending.append(q);
                        }
                    }
                }
            }
            found.append(blob);
        }
    }
    return found;
}

} // namespace

// QTest runs the private slots as tests. A slot whose name ends in _data is not a test: it fills
// the table for the slot of the same name without the suffix, which then runs once per row.
class AssetsTest : public QObject {
    Q_OBJECT

private slots:
    void pictureSizes_data();
    void pictureSizes();
    void faceOutsideOneToSixIsNull();
    void onlyPaletteColoursAndOpaque_data() { addAllPictures(); }
    void onlyPaletteColoursAndOpaque();
    void mirrorSymmetry_data();
    void mirrorSymmetry();
    void whiteOutsideTheCar_data();
    void whiteOutsideTheCar();
    void lampsAtTheTop_data();
    void lampsAtTheTop();
    void roofFrame_data();
    void roofFrame();
    void dieFacePips_data();
    void dieFacePips();
    void picturesAreBuiltOnce();
    void writtenIcoFileReadsBackAsTheIcon();
};

void AssetsTest::pictureSizes_data() {
    QTest::addColumn<QImage>("picture");
    QTest::addColumn<QSize>("size");
    QTest::newRow("icon") << assets::windowIcon() << QSize(32, 32);
    QTest::newRow("car") << assets::carPicture() << QSize(22, 32);
    QTest::newRow("face 1") << assets::dieFace(1) << QSize(32, 32);
    for (int face = 2; face <= 5; ++face) {
        QTest::newRow(qPrintable(QStringLiteral("face %1").arg(face)))
            << assets::dieFace(face) << QSize(31, 31);
    }
    QTest::newRow("face 6") << assets::dieFace(6) << QSize(32, 33);
}

void AssetsTest::pictureSizes() {
    QFETCH(QImage, picture);
    QFETCH(QSize, size);
    QCOMPARE(picture.size(), size);
    // A ratio of 1 means that one image pixel is one logical pixel, so the size compared above is
    // also the size on the form.
    QCOMPARE(picture.devicePixelRatio(), 1.0);
}

// Tries the nearest value on either side of the range, and a negative one.
void AssetsTest::faceOutsideOneToSixIsNull() {
    QVERIFY(assets::dieFace(0).isNull());
    QVERIFY(assets::dieFace(7).isNull());
    QVERIFY(assets::dieFace(-1).isNull());
}

void AssetsTest::onlyPaletteColoursAndOpaque() {
    QFETCH(QImage, picture);
    QVERIFY(!picture.isNull());
    QVERIFY2(picture.format() == QImage::Format_RGB32 || picture.format() == QImage::Format_ARGB32,
             "drawn pixel by pixel in a 32-bit format");
    for (int y = 0; y < picture.height(); ++y) {
        for (int x = 0; x < picture.width(); ++x) {
            // The raw pixel, not rgbAt(), which would hide a transparent one.
            const QRgb pixel = picture.pixel(x, y);
            QVERIFY2(qAlpha(pixel) == 255, qPrintable(QStringLiteral("(%1, %2)").arg(x).arg(y)));
            QVERIFY2(palette.contains(pixel),
                     qPrintable(QStringLiteral("(%1, %2) is #%3")
                                    .arg(x)
                                    .arg(y)
                                    .arg(pixel & 0xFFFFFF, 6, 16, QLatin1Char('0'))));
        }
    }
}

// The icon row expects false, so a symmetric icon fails too. Its lamps alone rule symmetry out:
// one is 8 pixels wide, the other 7.
void AssetsTest::mirrorSymmetry_data() {
    QTest::addColumn<QImage>("picture");
    QTest::addColumn<bool>("symmetric");
    QTest::newRow("car") << assets::carPicture() << true;
    QTest::newRow("icon") << assets::windowIcon() << false;
}

void AssetsTest::mirrorSymmetry() {
    QFETCH(QImage, picture);
    QFETCH(bool, symmetric);
    // Flips left to right only. Comparing the result with a bool lets one body serve both
    // expectations.
    QCOMPARE(picture == picture.mirrored(true, false), symmetric);
}

// The two-point QRect includes both corners: (1, 1) to (20, 30) is 20 by 30 pixels and leaves a
// margin of one pixel all round the 22 by 32 car picture.
void AssetsTest::whiteOutsideTheCar_data() {
    QTest::addColumn<QImage>("picture");
    QTest::addColumn<QRect>("car");
    QTest::newRow("car") << assets::carPicture() << QRect(QPoint(1, 1), QPoint(20, 30));
    QTest::newRow("icon") << assets::windowIcon() << QRect(QPoint(2, 1), QPoint(30, 30));
}

void AssetsTest::whiteOutsideTheCar() {
    QFETCH(QImage, picture);
    QFETCH(QRect, car);
    // Equality works both ways: no ink lies outside the box, and each of its sides is touched by
    // some.
    QCOMPARE(inkBounds(picture), car);
    // Rounded corners: the corner pixels of the car's box stay white.
    for (const QPoint corner :
         {car.topLeft(), car.topRight(), car.bottomLeft(), car.bottomRight()}) {
        QCOMPARE(rgbAt(picture, corner.x(), corner.y()), white);
    }
}

// These boxes are x, y, width, height: QRect(4, 1, 5, 1) covers x 4 to 8 on row 1. List them from
// left to right, the order the test sorts into.
void AssetsTest::lampsAtTheTop_data() {
    QTest::addColumn<QImage>("picture");
    QTest::addColumn<QList<QRect>>("lamps");
    QTest::newRow("car") << assets::carPicture()
                         << QList<QRect>{QRect(4, 1, 5, 1), QRect(13, 1, 5, 1)};
    QTest::newRow("icon") << assets::windowIcon()
                          << QList<QRect>{QRect(6, 1, 8, 1), QRect(20, 1, 7, 1)};
}

void AssetsTest::lampsAtTheTop() {
    QFETCH(QImage, picture);
    QFETCH(QList<QRect>, lamps);
    QList<QRect> found;
    // Collects red from the whole picture, so a stray red pixel elsewhere makes an extra box or
    // stretches one, and the final comparison fails.
    for (const Blob& lamp : blobs(picture, [](QRgb c) { return c == red; })) {
        found.append(lamp.box);
        QCOMPARE(lamp.points.size(), lamp.box.width()); // one solid row
        for (const QPoint p : lamp.points) {
            QCOMPARE(rgbAt(picture, p.x(), p.y() + 1), blue);
        }
    }
    std::sort(found.begin(), found.end(), [](QRect a, QRect b) { return a.x() < b.x(); });
    QCOMPARE(found, lamps);
}

void AssetsTest::roofFrame_data() {
    QTest::addColumn<QImage>("picture");
    QTest::addColumn<QRect>("frame");
    QTest::newRow("car") << assets::carPicture() << QRect(QPoint(5, 7), QPoint(16, 24));
    QTest::newRow("icon") << assets::windowIcon() << QRect(QPoint(8, 7), QPoint(25, 24));
}

// Finds the roof by one pixel that must belong to it, the middle of the expected top edge, and
// then compares the whole region's box. Other navy regions are ignored.
void AssetsTest::roofFrame() {
    QFETCH(QImage, picture);
    QFETCH(QRect, frame);
    // The centre rounds down: for x 5 to 16 it is 10.
    const QPoint topEdge(frame.center().x(), frame.top());
    const QList<Blob> navyParts = blobs(picture, [](QRgb c) { return c == navy; });
    const auto roof = std::find_if(navyParts.begin(), navyParts.end(),
                                   [&](const Blob& b) { return b.points.contains(topEdge); });
    // Must stay ahead of the next line: on failure QVERIFY leaves the function before the end
    // iterator is dereferenced.
    QVERIFY(roof != navyParts.end());
    QCOMPARE(roof->box, frame);
    // Two pixels in from each side: for the car, (7, 9) to (14, 22), all of which must be blue.
    const QRect inside = frame.adjusted(2, 2, -2, -2);
    for (int y = inside.top(); y <= inside.bottom(); ++y) {
        for (int x = inside.left(); x <= inside.right(); ++x) {
            QVERIFY2(rgbAt(picture, x, y) == blue,
                     qPrintable(QStringLiteral("(%1, %2)").arg(x).arg(y)));
        }
    }
}

// A pip is given by the width of each row from top to bottom and by the top-left corner of its
// box. The corners centre the pips: on face 6, 32 wide, they cover x 6 to 12 and 19 to 25, which
// leaves 6 free columns on either side.
void AssetsTest::dieFacePips_data() {
    QTest::addColumn<int>("face");
    QTest::addColumn<QRgb>("colour");
    QTest::addColumn<QList<int>>("rowWidths");
    QTest::addColumn<QList<QPoint>>("corners");

    const QList<int> big{4, 6, 8, 8, 8, 8, 6, 4};
    const QList<int> small{3, 5, 7, 7, 7, 5, 3};
    const QList<QPoint> four{{4, 4}, {20, 4}, {4, 20}, {20, 20}};
    QTest::newRow("1") << 1 << red << big << QList<QPoint>{{12, 12}};
    QTest::newRow("2") << 2 << black << small << QList<QPoint>{{20, 4}, {4, 20}};
    QTest::newRow("3") << 3 << black << small << QList<QPoint>{{20, 4}, {12, 12}, {4, 20}};
    QTest::newRow("4") << 4 << black << small << four;
    QTest::newRow("5") << 5 << black << small << (four + QList<QPoint>{{12, 12}});
    QTest::newRow("6") << 6 << black << small
                       << QList<QPoint>{{6, 4}, {19, 4}, {6, 13}, {19, 13}, {6, 22}, {19, 22}};
}

void AssetsTest::dieFacePips() {
    QFETCH(int, face);
    QFETCH(QRgb, colour);
    QFETCH(QList<int>, rowWidths);
    QFETCH(QList<QPoint>, corners);
    const QImage picture = assets::dieFace(face);
    // The pips are as wide as they are high, so the number of rows is also the box's width.
    const int size = int(rowWidths.size());

    // Selects whatever is not white rather than the expected colour, so a wrongly coloured pixel
    // joins a pip or forms one of its own and is caught below.
    const QList<Blob> pips = blobs(picture, [](QRgb c) { return c != white; });
    QCOMPARE(pips.size(), face);
    QSet<QPoint> foundCorners;
    for (const Blob& pip : pips) {
        QCOMPARE(pip.colours, QSet<QRgb>{colour});
        QCOMPARE(pip.box.size(), QSize(size, size));
        // Kept as a set because the order in which the pips are found does not matter.
        foundCorners.insert(pip.box.topLeft());
        for (int row = 0; row < size; ++row) {
            QList<int> xs;
            for (const QPoint p : pip.points) {
                if (p.y() == pip.box.top() + row) {
                    xs.append(p.x() - pip.box.left());
                }
            }
            // The fill reaches pixels in no useful order, and the comparison needs them ascending.
            std::sort(xs.begin(), xs.end());
            const int width = rowWidths[row];
            QList<int> centred(width);
            // The columns a gapless centred row must have: width 3 in a pip of 7 starts at (7 - 3)
            // / 2 = 2 and gives 2, 3, 4.
            std::iota(centred.begin(), centred.end(), (size - width) / 2);
            QVERIFY2(xs == centred, qPrintable(QStringLiteral("pip at (%1, %2), row %3")
                                                   .arg(pip.box.left())
                                                   .arg(pip.box.top())
                                                   .arg(row)));
        }
    }
    QCOMPARE(foundCorners, QSet<QPoint>(corners.begin(), corners.end()));

    // No frame: the outermost pixels are background.
    for (int x = 0; x < picture.width(); ++x) {
        QCOMPARE(rgbAt(picture, x, 0), white);
        QCOMPARE(rgbAt(picture, x, picture.height() - 1), white);
    }
    for (int y = 0; y < picture.height(); ++y) {
        QCOMPARE(rgbAt(picture, 0, y), white);
        QCOMPARE(rgbAt(picture, picture.width() - 1, y), white);
    }
}

void AssetsTest::picturesAreBuiltOnce() {
    // Twelve car controls at start-up: each must get the shared picture, not a fresh drawing.
    const QImage first = assets::carPicture();
    for (int car = 2; car <= 12; ++car) {
        const QImage next = assets::carPicture();
        QCOMPARE(next.cacheKey(), first.cacheKey());
        QCOMPARE(next.constBits(), first.constBits());
    }
    // Both temporaries live until the comparison is done, so two separate drawings could not show
    // the same address.
    QCOMPARE(assets::windowIcon().constBits(), assets::windowIcon().constBits());
    for (int face = 1; face <= 6; ++face) {
        QCOMPARE(assets::dieFace(face).constBits(), assets::dieFace(face).constBits());
    }
}

// The file that the build wrote for the Windows program file.
void AssetsTest::writtenIcoFileReadsBackAsTheIcon() {
    // WINDOW_ICON_ICO has to be a string literal, as QStringLiteral works at compile time. Naming
    // the format selects Qt's ICO decoder; if the file cannot be read, the image is null and the
    // reader's error text is shown.
    QImageReader reader(QStringLiteral(WINDOW_ICON_ICO), "ico");
    const QImage readBack = reader.read();
    QVERIFY2(!readBack.isNull(), qPrintable(reader.errorString()));
    const QImage icon = assets::windowIcon();
    // Comes before the loop so that each coordinate of the icon also exists in the image read
    // back.
    QCOMPARE(readBack.size(), icon.size());
    for (int y = 0; y < icon.height(); ++y) {
        for (int x = 0; x < icon.width(); ++x) {
            QCOMPARE(readBack.pixel(x, y), icon.pixel(x, y));
        }
    }
}

QTEST_MAIN(AssetsTest)

#include "assets_test.moc"
