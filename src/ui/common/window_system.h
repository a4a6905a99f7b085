// SPDX-FileCopyrightText: 2026 The parking-experiment authors
// SPDX-License-Identifier: MIT
#pragma once

#include "ui/common/window_scale.h"

#include <optional>
#include <string>
#include <vector>

// Start-up with the window system: which platforms Qt is told to try, the screen's free area
// read before Qt starts (so the window's scale can be chosen to fit), and one line instead of
// Qt's abort when no platform can open a window.

// What the platform choice depends on: -platform and the session's environment.
struct PlatformEnvironment {
    std::string platformArgument; // -platform, empty if not given
    std::string qtQpaPlatform;    // QT_QPA_PLATFORM
    std::string sessionType;      // XDG_SESSION_TYPE
    std::string currentDesktop;   // XDG_CURRENT_DESKTOP
    std::string sessionDesktop;   // XDG_SESSION_DESKTOP
};

// The environment of this process, with `platformArgument`.
PlatformEnvironment platformEnvironment(const std::string& platformArgument);

// The platforms to try, in order. -platform is taken exactly as given; otherwise
// QT_QPA_PLATFORM, else Wayland in a Wayland session other than GNOME's (whose own Qt
// default is X11), else X11. A list of Wayland platforms only gets X11 after it, so a machine
// without Qt's Wayland plugin, or without a compositor, still opens the window through
// XWayland or an X server.
std::vector<std::string> platformsToTry(const PlatformEnvironment& environment);

// Hands platformsToTry() to Qt through QT_QPA_PLATFORM, unless -platform decides; call it
// before the application object is made. Returns the list.
std::vector<std::string> choosePlatforms(const std::string& platformArgument);

// The free area of the X11 screen that `display` (or $DISPLAY where it is empty) names: the
// work area the window manager publishes, else the whole screen. Nothing when the display
// does not answer.
std::optional<ScreenArea> x11AvailableArea(const std::string& display);

// The free area of the screen the window will open on, where it can be known before Qt
// starts: when X11 is the first of `platforms`. Nothing otherwise (Wayland tells a client
// nothing of the kind, and offscreen has no screen).
std::optional<ScreenArea> availableAreaBeforeStart(const std::vector<std::string>& platforms,
                                                   const std::string& display);

// The one line, in Japanese and in English, that says no window can open.
std::string noDisplayLine(const char* programName);

// From here until platformStarted(), a fatal error of Qt (its platform plugin could not
// connect, or none could be loaded) prints noDisplayLine() on standard error and ends the
// process with status 1, instead of Qt's abort with advice that does not apply. Qt's warnings
// of the platforms it tried are held back: dropped with such an end, passed on once a platform
// has started.
void catchPlatformFailure(const char* programName);

// The application object is made: Qt's messages go their own way again.
void platformStarted();
