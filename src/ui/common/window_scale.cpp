// SPDX-FileCopyrightText: 2026 The parking-experiment authors
// SPDX-License-Identifier: MIT
#include "ui/common/window_scale.h"

#include <algorithm>
#include <charconv>
#include <cmath>
#include <cstdlib>

// Settles the factor a window is drawn at and hands it to Qt through the environment.
// requestedScale() finds the wish, fittedScale() lowers it to a known screen, and useScale()
// writes the outcome for Qt to read at start-up. Reading and writing share scaleFromText(), so
// unreadable text counts as no scale in both.
double fittedScale(double requested, int width, int height, const std::optional<ScreenArea>& area) {
    if (!area || (requested * width <= area->width && requested * height <= area->height))
        return requested;
    // A 1200 x 900 window on a 1000 x 700 area gets min(0.833, 0.778), cut to 0.777.
    const double fits = std::min(static_cast<double>(area->width) / width,
                                 static_cast<double>(area->height) / height);
    // Down to a thousandth, so that the toolkit's rounding of the window's size cannot take it
    // a pixel past the area.
    return std::max(smallestFittingScale, std::floor(fits * 1000) / 1000);
}

std::optional<double> scaleFromText(const std::string& text) {
    double value = 0;
    const char* end = text.data() + text.size();
    const auto [stop, error] = std::from_chars(text.data(), end, value);
    // The whole text has to be a number: "1.5x" stops before the x and gives nothing.
    if (text.empty() || error != std::errc() || stop != end || !std::isfinite(value) || value <= 0)
        return std::nullopt;
    return value;
}

double requestedScale(const std::optional<double>& option) {
    if (option)
        return *option;
    const char* environment = std::getenv("QT_SCALE_FACTOR");
    return scaleFromText(environment ? environment : "").value_or(1.0);
}

void useScale(double scale) {
    const char* environment = std::getenv("QT_SCALE_FACTOR");
    if (scaleFromText(environment ? environment : "") == scale)
        return;
    char text[32] = {};
    // The last byte is kept out of reach, so the text stays zero-terminated.
    std::to_chars(text, text + sizeof text - 1, scale);
    setenv("QT_SCALE_FACTOR", text, 1);
}
