// SPDX-FileCopyrightText: 2026 The parking-experiment authors
// SPDX-License-Identifier: MIT

#include "ui/common/window_system.h"

#include <QtTest>

// Checks which Qt platform plugins are tried, in what order, and how that choice reaches Qt.
// platformsToTry works on texts handed to it, so its rows can describe desktops other than the one
// the test runs in. choosePlatforms works on the process's own QT_QPA_PLATFORM, which its test
// sets beforehand and puts back afterwards. The remaining tests ask for the screen area in cases
// where no answer may come back.
class WindowSystemTest : public QObject {
    Q_OBJECT

private slots:
    // The five texts of a row follow the order of the columns. Together the rows fix a precedence:
    // the -platform argument first, then QT_QPA_PLATFORM, and the session only when neither names
    // a platform.
    void platformsToTry_data() {
        QTest::addColumn<QString>("platformArgument");
        QTest::addColumn<QString>("qtQpaPlatform");
        QTest::addColumn<QString>("sessionType");
        QTest::addColumn<QString>("currentDesktop");
        QTest::addColumn<QString>("sessionDesktop");
        QTest::addColumn<QStringList>("expected");

        const QStringList x11{"xcb"};
        // The order matters, as Qt tries the plugins from the front: xcb is the fall-back if
        // Wayland cannot be used.
        const QStringList waylandThenX11{"wayland", "xcb"};
        QTest::newRow("no session named") << ""
                                          << ""
                                          << ""
                                          << ""
                                          << "" << x11;
        // The session type decides here. KDE gets Wayland further down, but not in an X11 session.
        QTest::newRow("X11 session") << ""
                                     << ""
                                     << "x11"
                                     << "KDE"
                                     << "plasma" << x11;
        // GNOME is the exception among the Wayland sessions: only xcb is tried.
        QTest::newRow("GNOME on Wayland") << ""
                                          << ""
                                          << "wayland"
                                          << "GNOME"
                                          << "gnome" << x11;
        // The current desktop can be a list separated by colons. GNOME has to be found in second
        // place, since the session desktop says only "ubuntu".
        QTest::newRow("Ubuntu's GNOME on Wayland") << ""
                                                   << ""
                                                   << "wayland"
                                                   << "ubuntu:GNOME"
                                                   << "ubuntu" << x11;
        // The session desktop alone is enough to recognise GNOME, and its lower-case spelling
        // counts too.
        QTest::newRow("GNOME named by the session only") << ""
                                                         << ""
                                                         << "wayland"
                                                         << ""
                                                         << "gnome" << x11;
        QTest::newRow("KDE on Wayland") << ""
                                        << ""
                                        << "wayland"
                                        << "KDE"
                                        << "plasmawayland" << waylandThenX11;
        QTest::newRow("sway") << ""
                              << ""
                              << "wayland"
                              << "sway"
                              << "" << waylandThenX11;
        // An explicit wish overrides the GNOME exception, yet xcb is still added behind it as a
        // fall-back.
        QTest::newRow("Wayland asked for in GNOME") << ""
                                                    << "wayland"
                                                    << "wayland"
                                                    << "GNOME"
                                                    << "gnome" << waylandThenX11;
        QTest::newRow("Wayland asked for in X11") << ""
                                                  << "wayland"
                                                  << "x11"
                                                  << ""
                                                  << "" << waylandThenX11;
        // Both entries are Wayland plugins, so the list has no other way out and xcb is added
        // once, at the end.
        QTest::newRow("two Wayland plugins") << ""
                                             << "wayland-egl;wayland"
                                             << ""
                                             << ""
                                             << "" << QStringList{"wayland-egl", "wayland", "xcb"};
        // The list already ends in something other than Wayland, so xcb is not added.
        QTest::newRow("a fall-back of the user's own") << ""
                                                       << "wayland;offscreen"
                                                       << "wayland"
                                                       << "KDE"
                                                       << "" << QStringList{"wayland", "offscreen"};
        // The semicolons at both ends produce empty entries, which are dropped. What remains is
        // "wayland" alone, and it gets its fall-back as usual.
        QTest::newRow("empty entries") << ""
                                       << ";wayland;"
                                       << ""
                                       << ""
                                       << "" << waylandThenX11;
        QTest::newRow("offscreen in KDE on Wayland") << ""
                                                     << "offscreen"
                                                     << "wayland"
                                                     << "KDE"
                                                     << "" << QStringList{"offscreen"};
        // The part after the colon is an option for the plugin and must survive unchanged.
        QTest::newRow("X11 with an option") << ""
                                            << "xcb:nograb"
                                            << "wayland"
                                            << "KDE"
                                            << "" << QStringList{"xcb:nograb"};
        // The argument is taken exactly as given: unlike "wayland" in the environment, it gets no
        // xcb behind it.
        QTest::newRow("-platform wins over the environment") << "wayland"
                                                             << "xcb"
                                                             << "x11"
                                                             << ""
                                                             << "" << QStringList{"wayland"};
        QTest::newRow("-platform wins over KDE on Wayland") << "xcb"
                                                            << ""
                                                            << "wayland"
                                                            << "KDE"
                                                            << "" << x11;
        QTest::newRow("-platform offscreen") << "offscreen"
                                             << "wayland"
                                             << "wayland"
                                             << "KDE"
                                             << "" << QStringList{"offscreen"};
    }

    void platformsToTry() {
        QFETCH(QString, platformArgument);
        QFETCH(QString, qtQpaPlatform);
        QFETCH(QString, sessionType);
        QFETCH(QString, currentDesktop);
        QFETCH(QString, sessionDesktop);
        QFETCH(QStringList, expected);
        // The members are filled by position. All five values are strings, so two of them swapped
        // would still compile and only show up as failing rows.
        const PlatformEnvironment environment{
            platformArgument.toStdString(), qtQpaPlatform.toStdString(), sessionType.toStdString(),
            currentDesktop.toStdString(), sessionDesktop.toStdString()};
        // Collected as a QStringList because QCOMPARE can then report where two lists differ.
        QStringList platforms;
        for (const std::string& platform : ::platformsToTry(environment))
            platforms.append(QString::fromStdString(platform));
        QCOMPARE(platforms, expected);
    }

    // The platforms reach Qt through QT_QPA_PLATFORM, unless -platform names them.
    void choosePlatforms_data() {
        QTest::addColumn<QString>("platformArgument");
        QTest::addColumn<QByteArray>("expected");

        // The test sets the variable to "wayland" first; choosePlatforms adds the fall-back and
        // writes the list back joined by a semicolon.
        QTest::newRow("from the session") << "" << QByteArray("wayland;xcb");
        // The variable keeps the value the test gave it, because the platform named by the
        // argument is not passed on this way.
        QTest::newRow("from -platform") << "offscreen" << QByteArray("wayland");
    }

    void choosePlatforms() {
        QFETCH(QString, platformArgument);
        QFETCH(QByteArray, expected);
        // Read before the test overwrites it, so that the value can be put back for whatever runs
        // later.
        const QByteArray before = qgetenv("QT_QPA_PLATFORM");
        // A fixed value makes the result independent of the desktop the test runs in: "wayland"
        // leads to "wayland;xcb" in GNOME and in an X11 session alike.
        qputenv("QT_QPA_PLATFORM", "wayland");
        ::choosePlatforms(platformArgument.toStdString());
        QCOMPARE(qgetenv("QT_QPA_PLATFORM"), expected);
        qputenv("QT_QPA_PLATFORM", before);
    }

    void availableAreaBeforeStart_data() {
        QTest::addColumn<QStringList>("platforms");

        // xcb is in the list but only as the fall-back. The first platform decides, so the X11
        // screen is not asked.
        QTest::newRow("Wayland first") << QStringList{"wayland", "xcb"};
        QTest::newRow("offscreen") << QStringList{"offscreen"};
        // An empty list has no first platform to look at and must still give a plain "no area".
        QTest::newRow("none") << QStringList{};
    }

    // Only X11 describes its screen to a program before Qt starts; the others are not asked,
    // not even with a display named.
    void availableAreaBeforeStart() {
        QFETCH(QStringList, platforms);
        std::vector<std::string> list;
        for (const QString& platform : platforms)
            list.push_back(platform.toStdString());
        // ":0" is the usual name of a first X11 display, so a server may well be there to answer.
        // The result must be empty even then.
        QVERIFY(!::availableAreaBeforeStart(list, ":0").has_value());
    }

    // Here the X11 function itself is called, past the choice of platform. A display that cannot
    // be opened must give an empty result, not an error that ends the program.
    void noDisplayWithoutAServer() {
        // A display number no server has.
        QVERIFY(!x11AvailableArea(":4093").has_value());
    }
};

// The application object exists before the first slot runs, so its platform plugin is already
// loaded and what choosePlatforms writes does not change it.
QTEST_MAIN(WindowSystemTest)
#include "window_system_test.moc"
