// SPDX-FileCopyrightText: 2026 The parking-experiment authors
//
// SPDX-License-Identifier: MIT

// Renders the main window as a user first sees it and saves it as a PNG, for the README.
// Run it with QT_QPA_PLATFORM=offscreen; it takes the output file as its one argument.
#include "ui/main_window/form1.h"

#include <QApplication>
#include <QPixmap>
#include <QTest>

#include <cstdio>

int main(int argc, char* argv[]) {
    QApplication application(argc, argv);
    if (argc != 2) {
        std::fprintf(stderr, "usage: render_screenshot OUTPUT.png\n");
        return 2;
    }
    Form1 form1;
    form1.showAsStartupWindow();
    if (!QTest::qWaitForWindowActive(&form1))
        return 1;
    QApplication::processEvents();
    return form1.grab().save(QString::fromLocal8Bit(argv[1])) ? 0 : 1;
}
