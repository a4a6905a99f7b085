// SPDX-FileCopyrightText: 2026 The parking-experiment authors
// SPDX-License-Identifier: MIT
#pragma once

#include <X11/Xlib.h>
#include <X11/extensions/XTest.h>
#include <X11/keysym.h>

#include <initializer_list>
#include <vector>

// The keyboard of the X server the test runs on, worked through XTest: the server delivers the
// keys to the window with its input focus, exactly as it would a user's, so the program's
// shortcuts and focus are tested as they are met, not as a test would hand them in.
class XKeyboard {
public:
    XKeyboard() : display_(XOpenDisplay(nullptr)) {}
    ~XKeyboard() {
        if (display_)
            XCloseDisplay(display_);
    }
    XKeyboard(const XKeyboard&) = delete;
    XKeyboard& operator=(const XKeyboard&) = delete;

    bool available() const {
        int event = 0, error = 0, major = 0, minor = 0;
        return display_ && XTestQueryExtension(display_, &event, &error, &major, &minor);
    }

    // The keys pressed in the order given and released in the other order: {XK_Control_L,
    // XK_z} is Ctrl+Z.
    void chord(std::initializer_list<KeySym> keys) {
        std::vector<KeyCode> codes;
        for (KeySym key : keys)
            codes.push_back(XKeysymToKeycode(display_, key));
        for (KeyCode code : codes)
            XTestFakeKeyEvent(display_, code, True, CurrentTime);
        for (auto code = codes.rbegin(); code != codes.rend(); ++code)
            XTestFakeKeyEvent(display_, *code, False, CurrentTime);
        XSync(display_, False);
    }

private:
    Display* display_;
};
