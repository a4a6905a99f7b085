// SPDX-FileCopyrightText: 2026 The parking-experiment authors
// SPDX-License-Identifier: MIT

#include "ui/common/screen_placement.h"

#include <QtTest>

class ScreenPlacementTest : public QObject {
    Q_OBJECT

private slots:
    void clampedIntoArea_data() {
        QTest::addColumn<QRect>("frame");
        QTest::addColumn<QRect>("available");
        QTest::addColumn<QPoint>("expected");

        // The main window, 490 x 608 at (257, 99).
        const QRect form(257, 99, 490, 608);
        QTest::newRow("fits where it is") << form << QRect(0, 0, 1280, 1024) << QPoint(257, 99);
        QTest::newRow("fits exactly") << QRect(0, 0, 490, 608) << QRect(0, 0, 490, 608)
                                      << QPoint(0, 0);
        // 1920 x 1200 at a scale factor of 2: 960 x 600; 608 high is 8 too many.
        QTest::newRow("too tall: top at the top") << form << QRect(0, 0, 960, 600) << QPoint(257, 0);
        // 1280 x 1024 at 2: 640 x 512; the right edge comes back to 640, 640 - 490 = 150.
        QTest::newRow("off the right, too tall") << form << QRect(0, 0, 640, 512) << QPoint(150, 0);
        QTest::newRow("narrower and lower than the window")
            << form << QRect(0, 0, 400, 300) << QPoint(0, 0);
        // A panel of 32 along the top and one of 48 on the left; the bottom edge 99 + 608 = 707
        // must come to 32 + 650 = 682, so the top to 74.
        QTest::newRow("below a top panel") << form << QRect(48, 32, 1232, 650) << QPoint(257, 74);
        QTest::newRow("left of the left panel")
            << QRect(10, 100, 490, 608) << QRect(48, 32, 1232, 992) << QPoint(48, 100);
        QTest::newRow("above the top panel")
            << QRect(300, -50, 490, 608) << QRect(48, 32, 1232, 992) << QPoint(300, 32);
        // A second screen to the right of a first of 1920: its own area.
        QTest::newRow("second screen, off its right")
            << QRect(3600, 99, 490, 608) << QRect(1920, 0, 1920, 1080) << QPoint(3350, 99);
    }

    void clampedIntoArea() {
        QFETCH(QRect, frame);
        QFETCH(QRect, available);
        QFETCH(QPoint, expected);
        QCOMPARE(::clampedIntoArea(frame, available), expected);
    }

    void clientCornerInArea_data() {
        QTest::addColumn<QRect>("wanted");
        QTest::addColumn<QMargins>("frame"); // left, top, right, bottom
        QTest::addColumn<QRect>("available");
        QTest::addColumn<QPoint>("expected");

        const QMargins openbox(1, 20, 1, 1);
        QTest::newRow("no frame, fits")
            << QRect(257, 99, 490, 608) << QMargins() << QRect(0, 0, 1280, 1024) << QPoint(257, 99);
        QTest::newRow("frame fits where it is")
            << QRect(257, 99, 490, 608) << openbox << QRect(0, 0, 1280, 1024) << QPoint(257, 99);
        // The frame (244, 74, 468, 600) is as tall as the screen: its top goes to 0.
        QTest::newRow("frame as tall as the screen")
            << QRect(245, 94, 466, 579) << openbox << QRect(0, 0, 800, 600) << QPoint(245, 20);
        QTest::newRow("title bar above the top")
            << QRect(0, 0, 490, 608) << openbox << QRect(0, 0, 1280, 1024) << QPoint(1, 20);
        // The frame (3596, 69, 498, 642) comes back to 3840 - 498 = 3342.
        QTest::newRow("second screen, off its right")
            << QRect(3600, 99, 490, 608) << QMargins(4, 30, 4, 4) << QRect(1920, 0, 1920, 1080)
            << QPoint(3346, 99);
        QTest::newRow("below a top panel")
            << QRect(257, 10, 490, 608) << openbox << QRect(0, 32, 1280, 992) << QPoint(257, 52);
    }

    void clientCornerInArea() {
        QFETCH(QRect, wanted);
        QFETCH(QMargins, frame);
        QFETCH(QRect, available);
        QFETCH(QPoint, expected);
        QCOMPARE(::clientCornerInArea(wanted, frame, available), expected);
    }

    void reachableArea_data() {
        QTest::addColumn<QRect>("available");
        QTest::addColumn<double>("ratio");
        QTest::addColumn<QRect>("expected");

        const QRect screen(0, 0, 1280, 1024);
        QTest::newRow("unscaled") << screen << 1.0 << screen;
        QTest::newRow("twice") << screen << 2.0 << screen;
        QTest::newRow("three times, second screen")
            << QRect(1920, 0, 640, 360) << 3.0 << QRect(1920, 0, 640, 360);
        // 1280 x 1024 at 1.5 is 853.3 x 682.7, which the toolkit rounds to 853 x 683: a window
        // of 608 at 683 - 608 = 75 would reach 112.5 + 912, a pixel past 1024.
        QTest::newRow("one and a half") << QRect(0, 0, 853, 683) << 1.5 << QRect(0, 0, 852, 682);
        QTest::newRow("below a panel, scaled down")
            << QRect(0, 28, 811, 581) << 0.986 << QRect(0, 28, 810, 580);
    }

    void reachableArea() {
        QFETCH(QRect, available);
        QFETCH(double, ratio);
        QFETCH(QRect, expected);
        QCOMPARE(::reachableArea(available, ratio), expected);
    }
};

QTEST_MAIN(ScreenPlacementTest)
#include "screen_placement_test.moc"
