// SPDX-FileCopyrightText: 2026 The parking-experiment authors
//
// SPDX-License-Identifier: MIT

#pragma once

#include <string_view>

// The two string properties of the multimedia control that cues are played through.
// Nothing is ever read back from it, so a failing device cannot stop a command.
class MultimediaControl {
public:
    virtual ~MultimediaControl() = default;
    virtual void setFileName(std::string_view fileName) = 0;
    // One of "Stop", "Close", "Open", "Sound".
    virtual void setCommand(std::string_view command) = 0;
};
