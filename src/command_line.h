// SPDX-FileCopyrightText: 2026 The parking-experiment authors
// SPDX-License-Identifier: MIT
#pragma once

#include <optional>
#include <string>

class QCoreApplication;

// The program's own options are --help, --help-all, --version and --scale; with none it just
// opens its window. Qt's own options (-platform, -style, -display and the like) are left to Qt.

// The options that decide where and how large the window opens, empty where not given.
struct WindowSystemOptions {
    std::string platform;        // -platform
    std::string display;         // -display
    std::optional<double> scale; // --scale, from 1 to 4
};

// Reads the command line before the window system is opened, so that it works in a terminal
// without a display: answers --help, --help-all or --version and ends the process; ends it
// with status 1 and a message on an option that neither Qt nor the program knows, on a scale
// out of its range, and on an argument that is no option. Returns when the window is to open.
WindowSystemOptions checkCommandLine(int argc, char* argv[]);

// Ends the process with a message on an option that the program and the platform Qt opened
// both do not know (-display means nothing off X11, for instance). Call it once the
// application object has taken Qt's own options out.
void refuseUnknownOptions(const QCoreApplication& application);
