// SPDX-FileCopyrightText: 2026 The parking-experiment authors
// SPDX-License-Identifier: MIT
#pragma once

#include "sound/multimedia_control.h"

#include <string>
#include <string_view>

// A multimedia control that keeps its file name and works the four commands, "Stop", "Close",
// "Open" and "Sound", through the device underneath; anything else is ignored. A cue must
// never stop the command that started it, so nothing escapes from either property.
class CommandDrivenControl : public MultimediaControl {
public:
    void setFileName(std::string_view fileName) final;
    void setCommand(std::string_view command) final;

protected:
    const std::string& fileName() const { return fileName_; }

    virtual void stop() = 0;
    virtual void close() = 0;
    virtual void open() = 0;
    virtual void sound() = 0;

private:
    std::string fileName_;
};
