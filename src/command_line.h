// SPDX-FileCopyrightText: 2026 The parking-experiment authors
// SPDX-License-Identifier: MIT
#pragma once

class QCoreApplication;

// The program's own options are --help and --version; with none it just opens its window.

// Answers --help or --version and ends the process; returns when neither was given. Runs before
// the window system is opened, so both work in a terminal without a display.
void answerHelpOrVersion(int argc, char* argv[]);

// Ends the process with a message on an option that neither Qt nor the program knows. Call it
// once the application object has taken Qt's own options (-platform and the like) out.
void refuseUnknownOptions(const QCoreApplication& application);
