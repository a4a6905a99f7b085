// SPDX-FileCopyrightText: 2026 The parking-experiment authors
// SPDX-License-Identifier: MIT

#include "ui/common/window_scale.h"

#include <QtTest>

#include <optional>

// Checks how the window's scale is read, chosen, fitted to the screen and handed to Qt through
// QT_SCALE_FACTOR. The tables feed free functions that have the same names as some of the slots,
// hence the leading :: in the calls. The two declarations here let Qt Test carry optional values
// from a table row to its test. QT_SCALE_FACTOR belongs to the whole process, so the tests that
// set it also unset it at their end.
Q_DECLARE_METATYPE(std::optional<ScreenArea>)
Q_DECLARE_METATYPE(std::optional<double>)

class WindowScaleTest : public QObject {
    Q_OBJECT

private slots:
    void fittedScale_data() {
        QTest::addColumn<double>("requested");
        QTest::addColumn<std::optional<ScreenArea>>("area");
        QTest::addColumn<double>("expected");

        // The main window, 490 x 608 at scale 1.
        QTest::newRow("fits at its own size")
            << 1.0 << std::optional(ScreenArea{1280, 1024}) << 1.0;
        // Without an area there is no limit to apply, so even a large scale passes through
        // unchanged.
        QTest::newRow("screen unknown: as asked") << 3.0 << std::optional<ScreenArea>() << 3.0;
        // The limit is inclusive: a window exactly as large as the area is not made smaller.
        QTest::newRow("fits exactly") << 1.0 << std::optional(ScreenArea{490, 608}) << 1.0;
        QTest::newRow("fits exactly at twice")
            << 2.0 << std::optional(ScreenArea{980, 1216}) << 2.0;
        // 600 / 608 = 0.98684...
        QTest::newRow("800 x 600") << 1.0 << std::optional(ScreenArea{800, 600}) << 0.986;
        // 1216 > 1080; 1080 / 608 = 1.77631...
        QTest::newRow("1920 x 1080 at twice")
            << 2.0 << std::optional(ScreenArea{1920, 1080}) << 1.776;
        // 608 x 1.7 = 1033.6 fits 1080.
        QTest::newRow("1920 x 1080 at 1.7") << 1.7 << std::optional(ScreenArea{1920, 1080}) << 1.7;
        // Ends at the same scale as the request for twice the size. The result is cut to three
        // decimals, not rounded up: 1.776 x 608 = 1079.8 fits 1080, while 1.777 would need 1080.4.
        QTest::newRow("1920 x 1080 at four")
            << 4.0 << std::optional(ScreenArea{1920, 1080}) << 1.776;
        // 608 x 1.25 = 760 is more than the 728 a panel leaves; 728 / 608 = 1.19736...
        QTest::newRow("work area under a panel")
            << 1.25 << std::optional(ScreenArea{1024, 728}) << 1.197;
        // The width decides: 400 / 490 = 0.81632..., while 1000 / 608 would allow 1.64.
        QTest::newRow("narrow and tall") << 1.0 << std::optional(ScreenArea{400, 1000}) << 0.816;
        // 150 / 608 = 0.2467... is below the smallest scale.
        QTest::newRow("far too small") << 1.0 << std::optional(ScreenArea{200, 150}) << 0.5;
        // The screen would allow 0.986, but a smaller request is kept and not enlarged to fill the
        // space.
        QTest::newRow("smaller than asked, fits")
            << 0.8 << std::optional(ScreenArea{800, 600}) << 0.8;
    }

    void fittedScale() {
        QFETCH(double, requested);
        QFETCH(std::optional<ScreenArea>, area);
        QFETCH(double, expected);
        // QCOMPARE allows doubles a tiny relative difference. That absorbs the last bits of a
        // division but still tells 1.776 from 1.77631.
        QCOMPARE(::fittedScale(requested, 490, 608, area), expected);
    }

    void scaleFromText_data() {
        QTest::addColumn<QString>("text");
        QTest::addColumn<std::optional<double>>("expected");

        QTest::newRow("whole") << "2" << std::optional(2.0);
        QTest::newRow("and a half") << "1.5" << std::optional(1.5);
        QTest::newRow("below one") << "0.75" << std::optional(0.75);
        QTest::newRow("empty") << "" << std::optional<double>();
        QTest::newRow("zero") << "0" << std::optional<double>();
        QTest::newRow("negative") << "-1.5" << std::optional<double>();
        QTest::newRow("a word") << "big" << std::optional<double>();
        // The whole text has to be a number; a valid beginning is not enough.
        QTest::newRow("a number and more") << "1.5x" << std::optional<double>();
        // Worth a row because strtod and its relatives would skip the space and read 2.
        QTest::newRow("a space first") << " 2" << std::optional<double>();
        QTest::newRow("decimal comma") << "1,5" << std::optional<double>();
        // This and "inf" are spellings that common number parsers accept, so being parsed is not
        // enough for a scale: it must also be finite and above zero.
        QTest::newRow("not a number") << "nan" << std::optional<double>();
        QTest::newRow("infinite") << "inf" << std::optional<double>();
    }

    void scaleFromText() {
        QFETCH(QString, text);
        QFETCH(std::optional<double>, expected);
        // Optionals are compared exactly, which works here because 2, 1.5 and 0.75 have exact
        // binary forms.
        QCOMPARE(::scaleFromText(text.toStdString()), expected);
    }

    void requestedAndUsedScale_data() {
        QTest::addColumn<std::optional<double>>("option");
        QTest::addColumn<QByteArray>("environment"); // QT_SCALE_FACTOR, empty for unset
        QTest::addColumn<double>("requested");
        QTest::addColumn<QByteArray>("written"); // QT_SCALE_FACTOR after useScale(requested)

        QTest::newRow("nothing asked")
            << std::optional<double>() << QByteArray() << 1.0 << QByteArray("1");
        QTest::newRow("from the environment")
            << std::optional<double>() << QByteArray("2") << 2.0 << QByteArray("2");
        QTest::newRow("the option wins")
            << std::optional(1.5) << QByteArray("3") << 1.5 << QByteArray("1.5");
        // Text that is no scale counts as nothing asked, and useScale then replaces it with "1".
        QTest::newRow("unreadable environment")
            << std::optional<double>() << QByteArray("large") << 1.0 << QByteArray("1");
        // The text already reads as 2.5, so useScale leaves it alone instead of writing the
        // shorter "2.5".
        QTest::newRow("the environment's own spelling kept")
            << std::optional<double>() << QByteArray("2.50") << 2.5 << QByteArray("2.50");
    }

    void requestedAndUsedScale() {
        QFETCH(std::optional<double>, option);
        QFETCH(QByteArray, environment);
        QFETCH(double, requested);
        QFETCH(QByteArray, written);
        if (environment.isEmpty())
            qunsetenv("QT_SCALE_FACTOR");
        else
            qputenv("QT_SCALE_FACTOR", environment);
        // Has to run before useScale, which may overwrite the very variable that requestedScale
        // reads.
        QCOMPARE(::requestedScale(option), requested);
        useScale(requested);
        QCOMPARE(qgetenv("QT_SCALE_FACTOR"), written);
        qunsetenv("QT_SCALE_FACTOR");
    }

    // A scale lowered to fit the screen differs from the one in the environment, so the old "2"
    // must give way. Otherwise Qt would still be told the size that did not fit.
    void useScaleWritesAFittedScale() {
        qputenv("QT_SCALE_FACTOR", "2");
        useScale(1.776);
        QCOMPARE(qgetenv("QT_SCALE_FACTOR"), QByteArray("1.776"));
        qunsetenv("QT_SCALE_FACTOR");
    }
};

QTEST_MAIN(WindowScaleTest)
#include "window_scale_test.moc"
