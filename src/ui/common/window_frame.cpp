// SPDX-FileCopyrightText: 2026 The parking-experiment authors
// SPDX-License-Identifier: MIT
#include "ui/common/window_frame.h"

#include <QGuiApplication>
#include <QWidget>

#if QT_CONFIG(xcb)
#include <xcb/xcb.h>

#include <algorithm>
#include <chrono>
#include <cmath>
#include <cstdint>
#include <cstdlib>
#include <memory>
#include <string_view>
#include <thread>
#include <vector>

namespace {

// Asks the X11 window manager over Qt's own connection how thick a frame it would give a window.
// expectedFrame() first reads the root's _NET_SUPPORTED to see whether the request is understood,
// then sends it to the root and polls the window's property for the answer. Each failure on that
// path ends in zero margins, so a caller cannot tell "no frame" from "no answer". Without xcb the
// function is a stub with the same result.
template <typename Reply> using Owned = std::unique_ptr<Reply, decltype(&std::free)>;
// xcb hands a reply over as malloc'ed memory that the caller frees. A null reply needs no special
// case, as unique_ptr skips its deleter then.
template <typename Reply> Owned<Reply> owned(Reply* reply) { return {reply, &std::free}; }

xcb_atom_t atom(xcb_connection_t* connection, std::string_view name) {
    const auto reply = owned(xcb_intern_atom_reply(
        connection,
        xcb_intern_atom(connection, 0, static_cast<std::uint16_t>(name.size()), name.data()),
        nullptr));
    return reply ? reply->atom : static_cast<xcb_atom_t>(XCB_ATOM_NONE);
}

// The 32-bit values of `property` on `window`, at most `count` of them.
std::vector<std::uint32_t> values(xcb_connection_t* connection, xcb_window_t window,
                                  xcb_atom_t property, xcb_atom_t type, std::uint32_t count) {
    const auto reply = owned(xcb_get_property_reply(
        connection, xcb_get_property(connection, 0, window, property, type, 0, count), nullptr));
    // A property that is not set comes back with format 0 and ends here too; 8- or 16-bit data
    // must not be read as 32-bit values.
    if (!reply || reply->format != 32)
        return {};
    const auto* data = static_cast<const std::uint32_t*>(xcb_get_property_value(reply.get()));
    // The length is in bytes: 16 of them make 4 values.
    return {data, data + xcb_get_property_value_length(reply.get()) / 4};
}

} // namespace

QMargins expectedFrame(QWidget& window) {
    const auto* x11 = qGuiApp->nativeInterface<QNativeInterface::QX11Application>();
    if (!x11)
        return {};
    xcb_connection_t* connection = x11->connection();
    // winId() creates the native window if there is none yet, so the request has a window to name
    // before anything is shown.
    const auto id = static_cast<xcb_window_t>(window.winId());
    // Only the root window is taken from the geometry.
    const auto geometry =
        owned(xcb_get_geometry_reply(connection, xcb_get_geometry(connection, id), nullptr));
    if (!geometry)
        return {};
    const xcb_window_t root = geometry->root;
    const xcb_atom_t request = atom(connection, "_NET_REQUEST_FRAME_EXTENTS");
    const xcb_atom_t extents = atom(connection, "_NET_FRAME_EXTENTS");
    const std::vector<std::uint32_t> supported =
        values(connection, root, atom(connection, "_NET_SUPPORTED"), XCB_ATOM_ATOM, 4096);
    if (std::find(supported.begin(), supported.end(), request) == supported.end())
        return {}; // no window manager, or one that does not tell

    xcb_client_message_event_t message{};
    message.response_type = XCB_CLIENT_MESSAGE;
    message.format = 32;
    message.window = id;
    message.type = request;
    xcb_send_event(connection, 0, root,
                   XCB_EVENT_MASK_SUBSTRUCTURE_REDIRECT | XCB_EVENT_MASK_SUBSTRUCTURE_NOTIFY,
                   reinterpret_cast<const char*>(&message));
    xcb_flush(connection);
    // The answer is a property the manager sets on the window; asked for on Qt's own
    // connection, its events stay queued for Qt.
    for (int tries = 0; tries < 50; ++tries) {
        const std::vector<std::uint32_t> frame =
            values(connection, id, extents, XCB_ATOM_CARDINAL, 4);
        if (frame.size() == 4) {
            // Left, right, top, bottom, in the display's pixels.
            const double ratio = window.devicePixelRatioF();
            // Rounded up so that the frame is not taken for smaller than it is: 37 pixels at ratio
            // 1.5 are 24.67, which gives 25.
            const auto logical = [ratio](std::uint32_t pixels) {
                return static_cast<int>(std::ceil(pixels / ratio));
            };
            // QMargins takes left, top, right, bottom, hence the order 0, 2, 1, 3.
            return {logical(frame[0]), logical(frame[2]), logical(frame[1]), logical(frame[3])};
        }
        // Fifty waits of 10 ms block the calling thread for about half a second when no answer
        // comes.
        std::this_thread::sleep_for(std::chrono::milliseconds(10));
    }
    return {};
}

#else

QMargins expectedFrame(QWidget&) { return {}; }

#endif
