// SPDX-FileCopyrightText: 2026 The parking-experiment authors
// SPDX-License-Identifier: MIT
#include "sound/command_driven_control.h"

void CommandDrivenControl::setFileName(std::string_view fileName) {
    try {
        fileName_.assign(fileName);
    } catch (...) {
        // A cue that cannot even be named just stays silent.
        fileName_.clear();
    }
}

void CommandDrivenControl::setCommand(std::string_view command) {
    try {
        if (command == "Stop")
            stop();
        else if (command == "Close")
            close();
        else if (command == "Open")
            open();
        else if (command == "Sound")
            sound();
    } catch (...) {
    }
}
