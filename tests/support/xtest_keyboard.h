// SPDX-FileCopyrightText: 2026 The parking-experiment authors
// SPDX-License-Identifier: MIT
#pragma once

#include <initializer_list>
#include <memory>

// A second client of the X server named by DISPLAY that types as a keyboard would, through
// the XTest extension: the server then sends the key events, and repeats a held key, as it
// does for a real keyboard. (Xlib's own names stay in the source file: they clash with Qt's.)
class XTestKeyboard {
public:
    enum class Key { Enter, Space, Control, Shift, C, Y, Z };

    XTestKeyboard();
    ~XTestKeyboard();
    XTestKeyboard(const XTestKeyboard&) = delete;
    XTestKeyboard& operator=(const XTestKeyboard&) = delete;

    // Whether the server could be reached and has XTest.
    bool usable() const;
    void press(Key key);
    void release(Key key);
    // The keys pressed in the order given and released in the other: {Control, Z} is Ctrl+Z.
    void chord(std::initializer_list<Key> keys);
    // Shows a small window of this client and gives it the keyboard focus, as another program
    // taking the focus would.
    void takeFocus();
    // Gives the keyboard focus to the X window `window`, as the window manager does when the
    // other program goes away.
    void giveFocusTo(unsigned long window);

private:
    struct Connection;
    std::unique_ptr<Connection> connection_;
};
