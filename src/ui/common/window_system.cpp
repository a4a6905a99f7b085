// SPDX-FileCopyrightText: 2026 The parking-experiment authors
// SPDX-License-Identifier: MIT
#include "ui/common/window_system.h"

#include <QLibraryInfo>

#include <dlfcn.h>
#include <sys/stat.h>

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <vector>

namespace {

std::string environment(const char* name) {
    const char* value = std::getenv(name);
    return value ? value : "";
}

std::string lowered(std::string text) {
    for (char& c : text)
        if (c >= 'A' && c <= 'Z')
            c = static_cast<char>(c - 'A' + 'a');
    return text;
}

std::vector<std::string> split(const std::string& list) {
    std::vector<std::string> parts;
    std::size_t start = 0;
    while (start <= list.size()) {
        const std::size_t end = std::min(list.find(';', start), list.size());
        if (end > start)
            parts.push_back(list.substr(start, end - start));
        start = end + 1;
    }
    return parts;
}

// A plugin name without its options ("xcb:foo" is xcb).
std::string pluginName(const std::string& platform) { return platform.substr(0, platform.find(':')); }

bool isWayland(const std::string& platform) { return pluginName(platform).starts_with("wayland"); }

// The platforms Qt 6.4 tries, in order: its default X11, or Wayland in a Wayland session other
// than GNOME's, replaced by QT_QPA_PLATFORM, replaced by -platform.
std::string askedPlatforms(const std::string& platformArgument) {
    if (!platformArgument.empty())
        return platformArgument;
    if (const std::string fromEnvironment = environment("QT_QPA_PLATFORM"); !fromEnvironment.empty())
        return fromEnvironment;
    if (environment("XDG_SESSION_TYPE") == "wayland") {
        const std::string desktops =
            lowered(environment("XDG_CURRENT_DESKTOP") + ":" + environment("XDG_SESSION_DESKTOP"));
        if (desktops.find("gnome") == std::string::npos)
            return "wayland";
    }
    return "xcb";
}

// Qt loads a platform from the file its metadata names; Debian installs them as below.
bool pluginInstalled(const std::string& file) {
    const std::string path =
        QLibraryInfo::path(QLibraryInfo::PluginsPath).toStdString() + "/platforms/" + file;
    struct stat status {};
    return stat(path.c_str(), &status) == 0;
}

bool x11Reachable(const std::string& displayArgument) {
    const std::string display = displayArgument.empty() ? environment("DISPLAY") : displayArgument;
    if (display.empty() || !pluginInstalled("libqxcb.so"))
        return false;
    // Qt's own X11 plugin links libxcb, so it is there whenever that plugin is; without it
    // nothing can be judged here and Qt has the last word.
    void* xcb = dlopen("libxcb.so.1", RTLD_LAZY | RTLD_LOCAL);
    if (!xcb)
        return true;
    using Connect = void* (*)(const char*, int*);
    using HasError = int (*)(void*);
    using Disconnect = void (*)(void*);
    const auto connect = reinterpret_cast<Connect>(dlsym(xcb, "xcb_connect"));
    const auto hasError = reinterpret_cast<HasError>(dlsym(xcb, "xcb_connection_has_error"));
    const auto disconnect = reinterpret_cast<Disconnect>(dlsym(xcb, "xcb_disconnect"));
    bool reachable = true;
    if (connect && hasError && disconnect) {
        void* connection = connect(display.c_str(), nullptr);
        reachable = hasError(connection) == 0;
        disconnect(connection);
    }
    dlclose(xcb);
    return reachable;
}

bool isSocket(const std::string& path) {
    struct stat status {};
    return stat(path.c_str(), &status) == 0 && S_ISSOCK(status.st_mode);
}

bool waylandReachable(const std::string& platform) {
    const std::string name = pluginName(platform);
    // "wayland" is the generic plugin; "wayland-egl" and the like have files of their names.
    if (!pluginInstalled(name == "wayland" ? "libqwayland-generic.so" : "libq" + name + ".so"))
        return false;
    // The compositor's socket, as libwayland-client finds it.
    const std::string socket = environment("WAYLAND_DISPLAY").empty() ? std::string("wayland-0")
                                                                       : environment("WAYLAND_DISPLAY");
    if (socket.starts_with("/"))
        return isSocket(socket);
    const std::string runtime = environment("XDG_RUNTIME_DIR");
    return !runtime.empty() && isSocket(runtime + "/" + socket);
}

} // namespace

void addX11AfterWayland(const std::string& platformArgument) {
    if (!platformArgument.empty())
        return; // asked for on the command line: exactly what was asked
    const std::vector<std::string> platforms = split(askedPlatforms(platformArgument));
    bool wayland = false;
    for (const std::string& platform : platforms) {
        if (!isWayland(platform))
            return; // a fall-back of the user's own is already there
        wayland = true;
    }
    if (wayland)
        setenv("QT_QPA_PLATFORM", (askedPlatforms(platformArgument) + ";xcb").c_str(), 1);
}

bool windowSystemReachable(const std::string& platformArgument, const std::string& displayArgument) {
    for (const std::string& platform : split(askedPlatforms(platformArgument))) {
        const std::string name = pluginName(platform);
        if (name == "xcb" ? x11Reachable(displayArgument)
                          : isWayland(name) ? waylandReachable(platform) : true)
            return true;
    }
    return false;
}

void exitUnlessWindowSystem(const char* programName, const std::string& platformArgument,
                            const std::string& displayArgument) {
    if (windowSystemReachable(platformArgument, displayArgument))
        return;
    std::fprintf(stderr,
                 "%s: 画面（X11 または Wayland）に接続できないので、ウィンドウを開けません。"
                 " / cannot connect to a display (X11 or Wayland), so no window can open.\n",
                 programName);
    std::exit(1);
}
