// SPDX-FileCopyrightText: 2026 The parking-experiment authors
//
// SPDX-License-Identifier: MIT

// Starts the program's main window exactly as the program does and ends after its first paint;
// bench_launch times the whole process.

#include "first_paint.h"
#include "ui/common/form_font.h"
#include "ui/main_window/form1.h"

#include <QApplication>

int main(int argc, char* argv[]) {
    QApplication application(argc, argv);
    QApplication::setQuitOnLastWindowClosed(false);
    useFormFacesForJapanese();
    Form1 form1;
    QuitAfterFirstPaint quit(form1);
    form1.showAsStartupWindow();
    return QApplication::exec();
}
