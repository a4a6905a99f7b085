// SPDX-FileCopyrightText: 2026 The parking-experiment authors
// SPDX-License-Identifier: MIT

// Where the page puts a label's caption line: the desktop's baseline, moved just enough to
// keep the caption's ink inside the label. Rows count from the label's top, 0 first.
#include "web/caption_line.h"

#include <QTest>

class CaptionLineTest : public QObject {
    Q_OBJECT

private slots:
    void baseline_data() {
        QTest::addColumn<int>("height");
        QTest::addColumn<int>("frame");
        QTest::addColumn<int>("ascent");
        QTest::addColumn<int>("above");
        QTest::addColumn<int>("below");
        QTest::addColumn<int>("shift");
        QTest::addColumn<int>("firstInkRow"); // worked out by hand from the shift
        QTest::addColumn<int>("lastInkRow");
        // 17 rows, no border: rows 0 to 16. The ascent puts the baseline on row 14.
        QTest::newRow("ink within the label stays") << 17 << 0 << 13 << 11 << 3 << 0 << 2 << 15;
        QTest::newRow("ink on the last row at the ascent stays")
            << 17 << 0 << 13 << 11 << 4 << 0 << 2 << 16;
        QTest::newRow("ink one row past the last goes up to touch it")
            << 17 << 0 << 14 << 12 << 4 << -1 << 1 << 16;
        QTest::newRow("ink two rows past the last goes up two")
            << 17 << 0 << 12 << 9 << 7 << -2 << 1 << 16;
        QTest::newRow("ink above the first row goes down to touch it")
            << 17 << 0 << 10 << 12 << 3 << 2 << 0 << 14;
        QTest::newRow("ink too tall for the label keeps its top")
            << 17 << 0 << 14 << 15 << 5 << 1 << 0 << 19;
        // 33 rows with a border: the contents are rows 1 to 31.
        QTest::newRow("border: ink on the last row inside it stays")
            << 33 << 1 << 24 << 22 << 7 << 0 << 3 << 31;
        QTest::newRow("border: ink past it goes up to the row inside the border")
            << 33 << 1 << 24 << 22 << 9 << -2 << 1 << 31;
    }
    void baseline() {
        QFETCH(int, height);
        QFETCH(int, frame);
        QFETCH(int, ascent);
        QFETCH(int, above);
        QFETCH(int, below);
        QFETCH(int, shift);
        QFETCH(int, firstInkRow);
        QFETCH(int, lastInkRow);
        const int moved = captionShift(height, frame, ascent, {above, below});
        QCOMPARE(moved, shift);
        const int baseline = frame + ascent + moved;
        QCOMPARE(baseline - above, firstInkRow);
        QCOMPARE(baseline + below - 1, lastInkRow);
    }
};

QTEST_APPLESS_MAIN(CaptionLineTest)
#include "caption_line_test.moc"
