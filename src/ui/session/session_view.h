// SPDX-FileCopyrightText: 2026 The parking-experiment authors
// SPDX-License-Identifier: MIT
#pragma once

#include "model/control_key.h"
#include "model/controls.h"

#include <functional>
#include <optional>
#include <string_view>

// A question with the buttons Yes and No, Yes the default, modal to the program.
struct Question {
    std::string_view title;
    std::string_view prompt;
};

// What a front end does when the session asks: the main window's controls (Controls, which
// the experiment writes through the session) and the few things around them. A front end
// builds its windows from the tables, forwards its events to the session and does what it is
// told here; it decides nothing itself.
class SessionView : public Controls {
public:
    // The main window's control that has the keyboard focus in that window, if any.
    virtual std::optional<ControlKey> focusedControl() const = 0;
    // Gives the keyboard focus to a control of the main window.
    virtual void focus(ControlKey control) = 0;
    // Loads the help window if it is not loaded, shows it modeless with no owner window,
    // brings it to the front and makes it the active window.
    virtual void showHelpWindow() = 0;
    // Makes the main window the active one, its focus where it was in it.
    virtual void activateMainWindow() = 0;
    // Shows the question; `answered` runs once, with true for Yes: before ask returns (a box
    // that waits where it is asked) or later. While it is open no window takes input.
    virtual void ask(const Question& question, std::function<void(bool yes)> answered) = 0;
    // Shows the error report in a box with one button; `closed` runs once it is closed.
    virtual void showError(std::string_view title, std::string_view text,
                           std::function<void()> closed) = 0;
    // A line for developers (standard error, the console): a pupil never sees it.
    virtual void tellDeveloper(std::string_view note) = 0;
    // Ends the run at once: every window closes and no handler of either runs any more.
    virtual void endRun() = 0;
    // Puts the text on the clipboard.
    virtual void copyToClipboard(std::string_view text) = 0;
};
