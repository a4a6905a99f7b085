// SPDX-FileCopyrightText: 2026 The parking-experiment authors
// SPDX-License-Identifier: MIT
#pragma once

#include <cmath>

// The line metrics the page's embedded face carries: the desktop Gothic's (IPAPGothic), 1802
// and 401 of 2048 units, each rounded to whole pixels as the desktop rounds them. The font
// subsetter writes the same two numbers into the face.
namespace face_metrics {

inline int ascent(int pixels) { return static_cast<int>(std::lround(pixels * 1802.0 / 2048.0)); }
inline int descent(int pixels) { return static_cast<int>(std::lround(pixels * 401.0 / 2048.0)); }
inline int lineHeight(int pixels) { return ascent(pixels) + descent(pixels); }

} // namespace face_metrics
