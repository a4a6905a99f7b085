// SPDX-FileCopyrightText: 2026 The parking-experiment authors
// SPDX-License-Identifier: MIT

// Renders the companion's window for the README: a class's record pasted in, its two counts
// entered, the results of its groups and a simulation drawn over the exact distributions. Run it
// with QT_QPA_PLATFORM=offscreen; it takes the output file as its one argument.
#include "ui/theory_window/theory_window.h"

#include <QApplication>
#include <QLineEdit>
#include <QPixmap>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QSpinBox>
#include <QTabWidget>
#include <QTest>

#include <cstdio>

int main(int argc, char* argv[]) {
    QApplication application(argc, argv);
    if (argc != 2) {
        std::fprintf(stderr, "usage: render_theory_screenshot OUTPUT.png\n");
        return 2;
    }
    TheoryWindow window;
    // The size it opens at on a screen with room for it, whatever screen renders it.
    window.resize(1280, 760);
    window.show();
    if (!QTest::qWaitForWindowExposed(&window))
        return 1;
    // A record of 40 rolls as a class might bring it, and the counts it wrote down.
    window.facesEdit()->setText(QStringLiteral("3,5,1,6,2,2,4,1,5,3,6,6,1,4,2,5,3,3,1,6,"
                                               "4,2,5,1,3,6,2,4,4,5,1,2,6,3,5,1,4,2,6,3"));
    window.fixedCountBox()->setValue(16);
    window.freeCountBox()->setValue(7);
    // and the other groups of the class, as pasted from a chat
    window.groupsEdit()->setPlainText(QStringLiteral("1班 16 7\n2班 １４、９\n3班 18 8\n"
                                                     "4班 12 12\n5班 15 6\n6班 17 10"));
    window.classTabs()->setCurrentIndex(1);
    window.simulateButton()->click();
    if (!QTest::qWaitFor([&] { return window.simulateButton()->isEnabled(); }, 20000))
        return 1;
    QApplication::processEvents();
    return window.grab().save(QString::fromLocal8Bit(argv[1])) ? 0 : 1;
}
