// SPDX-FileCopyrightText: 2026 The parking-experiment authors
// SPDX-License-Identifier: MIT
#include "ui/common/window_system.h"

#include <QString>
#include <QtGlobal>

#include <xcb/xcb.h>

#include <algorithm>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <memory>
#include <mutex>
#include <string_view>

namespace {

// Chooses Qt's platforms, asks the X server for the free area over a short-lived connection of its
// own, and stands in for Qt's message handler during start-up. choosePlatforms() builds the list
// and writes it to the environment; availableAreaBeforeStart() then goes by the first entry of
// such a list. catchPlatformFailure() and platformStarted() are a pair to be called around the
// making of the application object, and share one StartMessages under its mutex.
std::string environment(const char* name) {
    const char* value = std::getenv(name);
    return value ? value : "";
}

// Touches ASCII letters only, so the result does not depend on the locale.
std::string lowered(std::string text) {
    for (char& c : text)
        if (c >= 'A' && c <= 'Z')
            c = static_cast<char>(c - 'A' + 'a');
    return text;
}

// Empty pieces are dropped: "xcb;;wayland" gives two names, and ";" gives none, which
// platformsToTry() treats like an unset variable.
std::vector<std::string> split(const std::string& list) {
    std::vector<std::string> parts;
    std::size_t start = 0;
    while (start <= list.size()) {
        const std::size_t end = std::min(list.find(';', start), list.size());
        if (end > start)
            parts.push_back(list.substr(start, end - start));
        // After the last piece `end` is the list's size, so this steps past it and ends the loop.
        start = end + 1;
    }
    return parts;
}

std::string joined(const std::vector<std::string>& platforms) {
    std::string list;
    for (const std::string& platform : platforms)
        list += (list.empty() ? "" : ";") + platform;
    return list;
}

// A plugin name without its options ("xcb:foo" is xcb).
std::string pluginName(const std::string& platform) {
    return platform.substr(0, platform.find(':'));
}

bool isWayland(const std::string& platform) { return pluginName(platform).starts_with("wayland"); }

template <typename Reply> using Owned = std::unique_ptr<Reply, decltype(&std::free)>;
template <typename Reply> Owned<Reply> owned(Reply* reply) { return {reply, &std::free}; }

// Counts `number` down to 0 while walking the server's screens; null where the server has fewer.
xcb_screen_t* screenNumbered(xcb_connection_t* connection, int number) {
    for (xcb_screen_iterator_t it = xcb_setup_roots_iterator(xcb_get_setup(connection)); it.rem;
         xcb_screen_next(&it), --number)
        if (number == 0)
            return it.data;
    return nullptr;
}

// The first rectangle of the root's _NET_WORKAREA (x, y, width, height), which a window
// manager with panels publishes; one for each of its desktops follows, all alike for panels.
std::optional<ScreenArea> workArea(xcb_connection_t* connection, const xcb_screen_t& screen) {
    static constexpr char name[] = "_NET_WORKAREA";
    // The 1 asks for the atom only if it exists already; if no client has named it, no window can
    // carry the property.
    const auto atom = owned(xcb_intern_atom_reply(
        connection, xcb_intern_atom(connection, 1, sizeof name - 1, name), nullptr));
    if (!atom || atom->atom == XCB_ATOM_NONE)
        return std::nullopt;
    const auto property = owned(xcb_get_property_reply(
        connection,
        xcb_get_property(connection, 0, screen.root, atom->atom, XCB_ATOM_CARDINAL, 0, 4),
        nullptr));
    // Four 32-bit values take 16 bytes; anything shorter has no full rectangle.
    if (!property || property->format != 32 || xcb_get_property_value_length(property.get()) < 16)
        return std::nullopt;
    const auto* values = static_cast<const std::uint32_t*>(xcb_get_property_value(property.get()));
    // Width and height are capped at the screen's own, which also keeps the unsigned values within
    // an int.
    return ScreenArea{
        static_cast<int>(std::min<std::uint32_t>(values[2], screen.width_in_pixels)),
        static_cast<int>(std::min<std::uint32_t>(values[3], screen.height_in_pixels))};
}

// Qt's messages while its platform starts.
struct StartMessages {
    // Qt's messages may come from any thread.
    std::mutex mutex;
    std::string programName;
    QtMessageHandler previous = nullptr;
    std::vector<QString> held;
};

// A message handler is a plain function pointer and cannot carry state, so it reaches its state
// through this one static object.
StartMessages& startMessages() {
    static StartMessages messages;
    return messages;
}

void onStartMessage(QtMsgType type, const QMessageLogContext& context, const QString& message) {
    StartMessages& start = startMessages();
    std::unique_lock lock(start.mutex);
    if (type == QtFatalMsg) {
        // No platform could start (the last words of Qt's platform start-up are a fatal
        // error): the one line, and the status of a program that could not do its work.
        std::fputs(noDisplayLine(start.programName.c_str()).c_str(), stderr);
        std::fflush(stderr);
        // Runs no destructors or exit handlers while the application object is half made; it need
        // not flush streams either, hence the fflush before it.
        std::_Exit(1);
    }
    if (context.category && std::string_view(context.category).starts_with("qt.qpa")) {
        // Formatted at once, because the context is at hand only during this call.
        start.held.push_back(qFormatLogMessage(type, context, message));
        return;
    }
    // The handler is copied and the lock released before the call: a handler that logs something
    // itself would come back here and block on the mutex.
    const QtMessageHandler previous = start.previous;
    lock.unlock();
    if (previous)
        previous(type, context, message);
    else
        std::fprintf(stderr, "%s\n", qPrintable(qFormatLogMessage(type, context, message)));
}

} // namespace

PlatformEnvironment platformEnvironment(const std::string& platformArgument) {
    return {platformArgument, environment("QT_QPA_PLATFORM"), environment("XDG_SESSION_TYPE"),
            environment("XDG_CURRENT_DESKTOP"), environment("XDG_SESSION_DESKTOP")};
}

std::vector<std::string> platformsToTry(const PlatformEnvironment& environment) {
    if (!environment.platformArgument.empty())
        return split(environment.platformArgument); // asked for on the command line: exactly that
    std::vector<std::string> platforms = split(environment.qtQpaPlatform);
    if (platforms.empty()) {
        // Both variables are searched as one lower-case text, so "ubuntu:GNOME" counts as GNOME
        // and gets xcb even in a Wayland session.
        const std::string desktops =
            lowered(environment.currentDesktop + ":" + environment.sessionDesktop);
        platforms.emplace_back(environment.sessionType == "wayland" &&
                                       desktops.find("gnome") == std::string::npos
                                   ? "wayland"
                                   : "xcb");
    }
    // "wayland;wayland-egl" gets xcb appended, while "offscreen" or a list that names xcb already
    // stays as it is.
    if (std::all_of(platforms.begin(), platforms.end(), isWayland))
        platforms.emplace_back("xcb");
    return platforms;
}

std::vector<std::string> choosePlatforms(const std::string& platformArgument) {
    const std::vector<std::string> platforms =
        platformsToTry(platformEnvironment(platformArgument));
    // Written even where the variable was set, so that an appended xcb reaches Qt.
    if (platformArgument.empty())
        setenv("QT_QPA_PLATFORM", joined(platforms).c_str(), 1);
    return platforms;
}

std::optional<ScreenArea> x11AvailableArea(const std::string& display) {
    int screenNumber = 0;
    // xcb_connect() returns a connection object even when it fails, so success is tested
    // separately and the object is released on both paths. It also fills in the screen number that
    // the display name asks for.
    xcb_connection_t* connection =
        xcb_connect(display.empty() ? nullptr : display.c_str(), &screenNumber);
    std::optional<ScreenArea> area;
    if (xcb_connection_has_error(connection) == 0)
        if (const xcb_screen_t* screen = screenNumbered(connection, screenNumber)) {
            area = workArea(connection, *screen);
            if (!area)
                area = ScreenArea{screen->width_in_pixels, screen->height_in_pixels};
        }
    xcb_disconnect(connection);
    return area;
}

std::optional<ScreenArea> availableAreaBeforeStart(const std::vector<std::string>& platforms,
                                                   const std::string& display) {
    if (platforms.empty() || pluginName(platforms.front()) != "xcb")
        return std::nullopt;
    return x11AvailableArea(display);
}

std::string noDisplayLine(const char* programName) {
    return std::string(programName) +
           ": 画面（X11 または Wayland）に接続できないので、ウィンドウを開けません。"
           " / cannot connect to a display (X11 or Wayland), so no window can open.\n";
}

void catchPlatformFailure(const char* programName) {
    StartMessages& start = startMessages();
    // Held across the swap, so that a message from another thread finds `previous` set.
    const std::lock_guard lock(start.mutex);
    start.programName = programName;
    start.previous = qInstallMessageHandler(onStartMessage);
}

void platformStarted() {
    StartMessages& start = startMessages();
    const std::lock_guard lock(start.mutex);
    // The earlier handler is back before the held messages are printed. They are formatted already
    // and go straight to standard error, in the order they came.
    qInstallMessageHandler(start.previous);
    for (const QString& message : start.held)
        std::fprintf(stderr, "%s\n", qPrintable(message));
    start.held.clear();
}
