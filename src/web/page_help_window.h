// SPDX-FileCopyrightText: 2026 The parking-experiment authors
// SPDX-License-Identifier: MIT
#pragma once

#include <emscripten/val.h>

// The help window (Form2) in the page: a window with a title bar inside the page, movable by
// it, never blocking the main window. It is loaded as new whenever it is shown while
// unloaded, and its picture box gets the help text printed afresh on every activation.
class PageHelpWindow {
public:
    // Loads the window if it is not loaded and puts it in front of the main window.
    void show(int zIndex);
    // Removes the window and its controls, if loaded.
    void unload();
    bool isLoaded() const { return !frame_.isNull(); }
    void raise(int zIndex);
    // Clears Picture1 and prints the 34 lines of the help text into it, from the top.
    void printHelpText();
    // Gives the focus to its button ("閉じる"), as on opening.
    void focusFirst();

private:
    void load();
    // The width the longest help line takes in the picture box's font, in whole pixels.
    int widestHelpLine() const;
    // How much larger than designed the shell lays the windows' lengths out (1 unless the
    // browser enlarges text).
    static double boxFactor();

    emscripten::val frame_ = emscripten::val::null();
    emscripten::val picture1_ = emscripten::val::null();
    emscripten::val command1_ = emscripten::val::null();
    int lineHeight_ = 0;
};
