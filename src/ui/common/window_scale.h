// SPDX-FileCopyrightText: 2026 The parking-experiment authors
// SPDX-License-Identifier: MIT
#pragma once

#include <optional>
#include <string>

// A screen's area that panels leave free, in the display's pixels.
struct ScreenArea {
    int width = 0;
    int height = 0;
};

// The smallest scale a window is drawn at to fit its screen; below it captions cannot be read.
inline constexpr double smallestFittingScale = 0.5;

// The scale to draw a window of `width` x `height` (its pixels at scale 1) at: `requested`,
// or, where the screen's free `area` is known and too small for the window at that scale,
// the largest scale at which the whole window fits, to a thousandth, down to
// smallestFittingScale.
double fittedScale(double requested, int width, int height, const std::optional<ScreenArea>& area);

// A scale written as a number ("1.5"), or nothing where `text` is none or not above 0.
std::optional<double> scaleFromText(const std::string& text);

// The scale asked for: `option` (--scale) where given, else QT_SCALE_FACTOR, else 1.
double requestedScale(const std::optional<double>& option);

// Makes Qt draw the whole program at `scale` (through its own QT_SCALE_FACTOR); call it
// before the application object is made. Leaves the environment alone where it says so already.
void useScale(double scale);
