// SPDX-FileCopyrightText: 2026 The parking-experiment authors
// SPDX-License-Identifier: MIT

// Renders the companion's window for the README: a class's record pasted in, its two counts
// entered and a simulation drawn over the exact distributions. Run it with
// QT_QPA_PLATFORM=offscreen; it takes the output file as its one argument.
#include "ui/theory_window/theory_window.h"

#include <QApplication>
#include <QLineEdit>
#include <QPixmap>
#include <QPushButton>
#include <QSpinBox>
#include <QTest>

#include <cstdio>

int main(int argc, char* argv[]) {
    QApplication application(argc, argv);
    if (argc != 2) {
        std::fprintf(stderr, "usage: render_theory_screenshot OUTPUT.png\n");
        return 2;
    }
    TheoryWindow window;
    window.show();
    if (!QTest::qWaitForWindowExposed(&window))
        return 1;
    // A record of 40 rolls as a class might bring it, and the counts it wrote down.
    window.facesEdit()->setText(QStringLiteral("3,5,1,6,2,2,4,1,5,3,6,6,1,4,2,5,3,3,1,6,"
                                               "4,2,5,1,3,6,2,4,4,5,1,2,6,3,5,1,4,2,6,3"));
    window.fixedCountBox()->setValue(16);
    window.freeCountBox()->setValue(7);
    window.simulateButton()->click();
    if (!QTest::qWaitFor([&] { return window.simulateButton()->isEnabled(); }, 20000))
        return 1;
    QApplication::processEvents();
    return window.grab().save(QString::fromLocal8Bit(argv[1])) ? 0 : 1;
}
