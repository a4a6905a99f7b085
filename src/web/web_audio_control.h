// SPDX-FileCopyrightText: 2026 The parking-experiment authors
// SPDX-License-Identifier: MIT
#pragma once

#include "sound/command_driven_control.h"

#include <emscripten/val.h>

#include <initializer_list>
#include <map>
#include <string>
#include <string_view>

// The page's multimedia control, played through Web Audio. Commands, as on the desktop:
//   "Stop"  stops whatever is sounding;
//   "Close" stops and releases the opened file;
//   "Open"  opens the file named by FileName in the page's own files (the two cues);
//   "Sound" plays the opened file, as soon as it is decoded.
// Each file is read and decoded once, at its first Open or when prepared, and its sound kept
// for the rest of the run: decoding anew on every press put tens of milliseconds between the
// press and the cue.
// Anything else is ignored. A file that cannot be read leaves the control closed and silent,
// and a browser without Web Audio, or one that blocks it, stays silent too.
class WebAudioControl final : public CommandDrivenControl {
public:
    enum class State { Closed, Open, Sounding };

    State state() const { return state_; }

    // Makes the output and decodes the files ahead of their first Open, so that even the first
    // cue starts at once. Making the output holds up the page for a moment (about 0.1 s in
    // Chromium), so this is for once the window is on the screen.
    void prepare(std::initializer_list<std::string> fileNames);

private:
    void stop() override;
    void close() override;
    void open() override;
    void sound() override;

    // The decoded sound of a file, decoded now if it has not been; null when it cannot be read.
    emscripten::val decoded(const std::string& fileName);

    State state_ = State::Closed;
    emscripten::val cue_ = emscripten::val::null();
    std::map<std::string, emscripten::val, std::less<>> decoded_;
};
