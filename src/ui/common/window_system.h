// SPDX-FileCopyrightText: 2026 The parking-experiment authors
// SPDX-License-Identifier: MIT
#pragma once

#include <string>

// What Qt would connect to when the application object is made, judged without Qt: which
// platform plugins it would try, in order, and whether one of them can reach its display.

// Where only Wayland is asked for (QT_QPA_PLATFORM=wayland, or a Wayland session), puts X11
// after it, so that a machine without Qt's Wayland plugin, or without a compositor, still
// opens the window through XWayland or an X server. `platformArgument` is the value of a
// -platform option, empty if there was none; the option wins over the environment.
void addX11AfterWayland(const std::string& platformArgument);

// Whether one of the platforms Qt would try can open a window: X11 with a display that
// answers, Wayland with its plugin and a compositor's socket. Platforms that need no display
// (offscreen, vnc, eglfs and the like) count as reachable, as does anything this cannot judge.
// `displayArgument` is the value of a -display option, empty if there was none.
bool windowSystemReachable(const std::string& platformArgument, const std::string& displayArgument);

// Ends the process with status 1 and one line, in Japanese and in English, on standard error
// when no window could open; Qt itself would abort with advice that does not apply.
void exitUnlessWindowSystem(const char* programName, const std::string& platformArgument,
                            const std::string& displayArgument);
