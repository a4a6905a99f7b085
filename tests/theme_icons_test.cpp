// SPDX-FileCopyrightText: 2026 The parking-experiment authors
// SPDX-License-Identifier: MIT
#include "theme_icons.h"
#include "ui/assets/pictures.h"

#include <QSet>
#include <QtTest>

namespace {

// Qt's colour names rather than the pictures' own palette, so a mistyped entry shows up here.
const QSet<QRgb> palette{QColor(Qt::white).rgb(), QColor(Qt::blue).rgb(),
                         QColor(Qt::cyan).rgb(),  QColor(Qt::darkBlue).rgb(),
                         QColor(Qt::red).rgb(),   QColor(Qt::black).rgb()};

int redRunsInFirstRedRow(const QImage& image) {
    const QRgb red = QColor(Qt::red).rgb();
    for (int y = 0; y < image.height(); ++y) {
        int runs = 0;
        for (int x = 0; x < image.width(); ++x) {
            if (image.pixel(x, y) == red && (x == 0 || image.pixel(x - 1, y) != red))
                ++runs;
        }
        if (runs > 0)
            return runs;
    }
    return 0;
}

} // namespace

class ThemeIconsTest : public QObject {
    Q_OBJECT

private slots:
    void everySizeIsSquareInThePalette_data() {
        QTest::addColumn<int>("size");
        for (int size : {16, 32, 64, 128, 256})
            QTest::addRow("%d", size) << size;
    }
    void everySizeIsSquareInThePalette() {
        QFETCH(int, size);
        const QImage icon = theme_icons::icon(size);
        QCOMPARE(icon.size(), QSize(size, size));
        for (int y = 0; y < size; ++y) {
            for (int x = 0; x < size; ++x) {
                if (!palette.contains(icon.pixel(x, y)))
                    QFAIL(qPrintable(QStringLiteral("pixel (%1, %2) is #%3, not a palette colour")
                                         .arg(x)
                                         .arg(y)
                                         .arg(icon.pixel(x, y), 8, 16, QLatin1Char('0'))));
            }
        }
    }

    // Nearest neighbour by a whole factor: every pixel of the window icon becomes a square
    // block of one colour, with no blended edges.
    void largerSizesRepeatEachPixelOfTheWindowIcon_data() {
        QTest::addColumn<int>("size");
        for (int size : {32, 64, 128, 256})
            QTest::addRow("%d", size) << size;
    }
    void largerSizesRepeatEachPixelOfTheWindowIcon() {
        QFETCH(int, size);
        const QImage design = assets::windowIcon();
        const QImage icon = theme_icons::icon(size);
        const int factor = size / design.width();
        for (int y = 0; y < size; ++y) {
            for (int x = 0; x < size; ++x) {
                if (icon.pixel(x, y) != design.pixel(x / factor, y / factor))
                    QFAIL(qPrintable(QStringLiteral("pixel (%1, %2) differs").arg(x).arg(y)));
            }
        }
    }

    // The hand-drawn 16 x 16 keeps to the design: each of its pixels takes a colour that the
    // 2 x 2 block it stands for has, so nothing is shifted, invented or blended.
    void smallIconTakesEachColourFromItsBlockOfTheDesign() {
        const QImage design = assets::windowIcon();
        const QImage icon = theme_icons::icon(16);
        for (int y = 0; y < 16; ++y) {
            for (int x = 0; x < 16; ++x) {
                const QSet<QRgb> block{design.pixel(2 * x, 2 * y), design.pixel(2 * x + 1, 2 * y),
                                       design.pixel(2 * x, 2 * y + 1),
                                       design.pixel(2 * x + 1, 2 * y + 1)};
                if (!block.contains(icon.pixel(x, y)))
                    QFAIL(qPrintable(
                        QStringLiteral("pixel (%1, %2) has no match in its block").arg(x).arg(y)));
            }
        }
    }

    // The lamps are the only red of the design; a redrawing that lost one would still pass
    // the block test above.
    void smallIconKeepsBothLamps() {
        QCOMPARE(redRunsInFirstRedRow(theme_icons::icon(16)), 2);
        QCOMPARE(redRunsInFirstRedRow(assets::windowIcon()), 2);
    }

    void sizesThatNeedABlurringScaleGiveNoIcon_data() {
        QTest::addColumn<int>("size");
        for (int size : {0, -32, 8, 24, 48, 100})
            QTest::addRow("%d", size) << size;
    }
    void sizesThatNeedABlurringScaleGiveNoIcon() {
        QFETCH(int, size);
        QVERIFY(theme_icons::icon(size).isNull());
    }
};

QTEST_GUILESS_MAIN(ThemeIconsTest)
#include "theme_icons_test.moc"
