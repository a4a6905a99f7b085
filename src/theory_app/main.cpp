// SPDX-FileCopyrightText: 2026 The parking-experiment authors
// SPDX-License-Identifier: MIT

// With options the companion prints tables and needs no display; without any it opens its
// window.
#include "theory_app/command_line.h"
#include "ui/common/form_font.h"
#include "ui/common/window_system.h"
#include "ui/theory_window/theory_window.h"

#include <QApplication>

#include <csignal>
#include <iostream>

int main(int argc, char* argv[]) {
    if (argc > 1) {
        // A reader that stops early (`| head`) must not end the program by SIGPIPE: the failed
        // write is seen, and the program says so and ends with status 1.
        std::signal(SIGPIPE, SIG_IGN);
        return runCommandLine(std::vector<std::string>(argv + 1, argv + argc), std::cout,
                              std::cerr);
    }
    choosePlatforms({});
    catchPlatformFailure("parking-theory");
    QApplication application(argc, argv);
    platformStarted();
    tellIfNoJapaneseFont("parking-theory");
    prepareCompanionApplication(application);
    TheoryWindow window;
    window.show();
    return QApplication::exec();
}
