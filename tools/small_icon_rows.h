// SPDX-FileCopyrightText: 2026 The parking-experiment authors
// SPDX-License-Identifier: MIT
#pragma once

#include <string_view>

// The window icon redrawn by hand at 16 x 16, in the letters of the pictures' palette: each
// pixel stands for a 2 x 2 block of the 32 x 32 design. Averaging a block would blend colours
// at every edge, so each pixel takes one colour of its block, chosen to keep the shape: the
// windscreen, the rear screen and the door pillar between the side windows keep two rows
// each, and the roof loses its navy rim.
namespace theme_icons {

inline constexpr int smallIconSize = 16;

// clang-format off
inline constexpr std::string_view smallIconRows[smallIconSize] = {
    // x = 0 .. 15
    "WWWRRRRWWWRRRRWW", // lamps
    "WWWBBBBBBBBBBBWW",
    "WBBBCCCCCCCCCBBW", // windscreen
    "WNBBCCCCCCCCCBBN",
    "WNCCNBBBBBBBNCCN", // front side windows, roof between the pillars
    "WNCCNBBBBBBBNCCN",
    "WBCCNBBBBBBBNCCB",
    "WBBBNBBBBBBBNBBB", // door pillar
    "WBBBNBBBBBBBNBBB",
    "WBCCNBBBBBBBNCCB", // rear side windows
    "WNCCNBBBBBBBNCCN",
    "WNCCNBBBBBBBNCCN",
    "WNBBCCCCCCCCCBBN", // rear screen
    "WBBBCCCCCCCCCBBW",
    "WWBBNNNNNNNNNBBW",
    "WWWWBBNNNNNBBWWW",
};
// clang-format on

} // namespace theme_icons
