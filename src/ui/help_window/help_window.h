// SPDX-FileCopyrightText: 2026 The parking-experiment authors
//
// SPDX-License-Identifier: MIT

#pragma once

#include <QPointer>

#include <functional>

class Form2;

// The one help window object of a run. The main window creates it on the first Help and
// keeps it; its window (Form2) is loaded from its definition whenever it is shown while
// unloaded, and unloaded again by "閉じる" or the frame's close box.
class HelpWindow {
public:
    // `closed` runs each time the window is closed, by its button, its frame or unload.
    explicit HelpWindow(std::function<void()> closed = {}) : closed_(std::move(closed)) {}
    ~HelpWindow();
    HelpWindow(const HelpWindow&) = delete;
    HelpWindow& operator=(const HelpWindow&) = delete;

    // Loads the window if needed, shows it modeless with no owner, brings it to the front
    // and makes it the active window.
    void show();
    // Closes the window if it is open; the object itself stays.
    void unload();
    // The open window, or nullptr while unloaded.
    Form2* form() const;

private:
    // Clears itself when the closed window is destroyed.
    QPointer<Form2> form_;
    std::function<void()> closed_;
};
