// SPDX-FileCopyrightText: 2026 The parking-experiment authors
// SPDX-License-Identifier: MIT
#pragma once

#include "ui/shared/form1_definition.h"

#include <cstdint>
#include <string>
#include <string_view>

// The window definition of the help window, in twips like the main window's: its client area
// on the screen, the close button, the rule under the button row and the picture box the help
// text is printed into. The caption names no font: the window and its button use the
// toolkit's default, the picture box its own.
struct Form2Def {
    std::string caption; // UTF-8
    Rect client;
    Rect command1;
    std::string_view command1Caption;
    LineEnds line1; // default style, width and colour
    Rect picture1;
    double picture1Points;
    std::uint32_t picture1Back; // #RRGGBB
};

const Form2Def& form2Window();

// A rectangle in pixels.
struct PixelRect {
    int left, top, width, height;
    friend constexpr bool operator==(const PixelRect&, const PixelRect&) = default;
};

// The help window as laid out on the screen, in pixels.
struct Form2Layout {
    PixelRect client; // on the screen
    PixelRect command1;
    int line1Left, line1Right, line1Y; // the rule, from left to right
    PixelRect picture1;
};

// The design size is the least. A font in use may need more room than the one the design was
// made for: the picture box then grows right and down by what every help line needs whole
// (`textWidth` by `textHeight`, the lines printed from the top), with a margin of half a line
// for metrics that differ a little between fonts and pixel ratios; the window, the button and
// the rule keep their places at its right and bottom edges.
Form2Layout layOutForm2(int textWidth, int textHeight, int lineHeight);
