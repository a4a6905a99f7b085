// SPDX-FileCopyrightText: 2026 The parking-experiment authors
// SPDX-License-Identifier: MIT
#include "support/xtest_keyboard.h"

#include <X11/Xlib.h>
#include <X11/extensions/XTest.h>
#include <X11/keysym.h>

#include <iterator>

namespace {

// Letters map to their unshifted symbols, so a capital or a shifted shortcut needs Shift held by
// the caller.
KeySym keySymbol(XTestKeyboard::Key key) {
    switch (key) {
    case XTestKeyboard::Key::Enter: return XK_Return;
    case XTestKeyboard::Key::Space: return XK_space;
    case XTestKeyboard::Key::Control: return XK_Control_L;
    case XTestKeyboard::Key::Shift: return XK_Shift_L;
    case XTestKeyboard::Key::C: return XK_c;
    case XTestKeyboard::Key::Y: return XK_y;
    case XTestKeyboard::Key::Z: return XK_z;
    }
    return NoSymbol;
}

} // namespace

// Owns the connection to the server. A failed open leaves `display` null, which the methods using
// it check for; closing the connection also destroys `window`.
struct XTestKeyboard::Connection {
    Display* display = XOpenDisplay(nullptr);
    Window window = 0;
    ~Connection() {
        if (display)
            XCloseDisplay(display);
    }
    void send(Key key, bool down) {
        if (!display)
            return;
        const KeySym symbol = keySymbol(key);
        // XTest takes keycodes, not symbols, so the symbol is looked up in the keyboard mapping
        // first.
        XTestFakeKeyEvent(display, XKeysymToKeycode(display, symbol), down ? True : False,
                          CurrentTime);
        // Without the flush the event could sit in Xlib's output buffer, as nothing here reads
        // events.
        XFlush(display);
    }
};

XTestKeyboard::XTestKeyboard() : connection_(std::make_unique<Connection>()) {}

XTestKeyboard::~XTestKeyboard() = default;

bool XTestKeyboard::usable() const {
    // XTestQueryExtension needs somewhere to write these; only its result matters.
    int event, error, major, minor;
    return connection_->display &&
           XTestQueryExtension(connection_->display, &event, &error, &major, &minor);
}

void XTestKeyboard::press(Key key) { connection_->send(key, true); }

void XTestKeyboard::release(Key key) { connection_->send(key, false); }

void XTestKeyboard::chord(std::initializer_list<Key> keys) {
    for (Key key : keys)
        press(key);
    // {Control, Z} gives Control down, Z down, Z up, Control up, so the modifier is held
    // throughout.
    for (auto key = std::rbegin(keys); key != std::rend(keys); ++key)
        release(*key);
}

void XTestKeyboard::takeFocus() {
    Display* display = connection_->display;
    if (!display)
        return;
    // Created on the first call and reused by later ones.
    if (!connection_->window) {
        connection_->window =
            XCreateSimpleWindow(display, DefaultRootWindow(display), 0, 0, 100, 100, 0, 0, 0);
        XMapRaised(display, connection_->window);
        XSync(display, False);
    }
    // Should this window stop being viewable, focus reverts to its closest viewable ancestor.
    XSetInputFocus(display, connection_->window, RevertToParent, CurrentTime);
    XSync(display, False);
}

void XTestKeyboard::giveFocusTo(unsigned long window) {
    if (Display* display = connection_->display) {
        XSetInputFocus(display, window, RevertToParent, CurrentTime);
        // Returns only after the server has processed the request.
        XSync(display, False);
    }
}
