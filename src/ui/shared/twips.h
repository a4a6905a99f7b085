// SPDX-FileCopyrightText: 2026 The parking-experiment authors
//
// SPDX-License-Identifier: MIT

#pragma once

#include <cmath>

// Window definitions measure in twips, 1/1440 inch: 15 of them make one pixel at 96 dpi.
inline constexpr int twipsPerPixel = 15;

constexpr int px(int twips) { return twips / twipsPerPixel; }

// A font size of the window definitions, in points, as whole pixels of a 96-dpi screen: the
// size every front end draws that font at.
inline int pointPixels(double points) {
    return static_cast<int>(std::lround(points * 96.0 / 72.0));
}
