// SPDX-FileCopyrightText: 2026 The parking-experiment authors
// SPDX-License-Identifier: MIT
#pragma once

#include "sound/command_driven_control.h"

#include <emscripten/val.h>

#include <string>
#include <string_view>

// The page's multimedia control, played through Web Audio. Commands, as on the desktop:
//   "Stop"  stops whatever is sounding;
//   "Close" stops and releases the opened file;
//   "Open"  opens the file named by FileName in the page's own files (the two cues);
//   "Sound" plays the opened file, as soon as it is decoded.
// Anything else is ignored. A file that cannot be read leaves the control closed and silent,
// and a browser without Web Audio, or one that blocks it, stays silent too.
class WebAudioControl final : public CommandDrivenControl {
public:
    enum class State { Closed, Open, Sounding };

    State state() const { return state_; }

private:
    void stop() override;
    void close() override;
    void open() override;
    void sound() override;

    State state_ = State::Closed;
    emscripten::val cue_ = emscripten::val::null();
};
