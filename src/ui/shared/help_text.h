#pragma once

#include <array>
#include <cstddef>
#include <string>
#include <string_view>

// The problem statement and the operating instructions, printed into the help window one line
// per print. Every line is indented with ideographic spaces (U+3000); the table keeps the
// indent as a count so it can be read against the layout, and the rest exactly as shown.
struct HelpLine {
    int ideographicSpaces;
    std::string_view rest; // UTF-8
};

inline constexpr std::size_t kHelpLineCount = 34;

// The lines in print order; element 0 is line 1.
const std::array<HelpLine, kHelpLineCount>& helpLines();

// The lines as printed, in UTF-8: the indent expanded, followed by the rest.
std::array<std::string, kHelpLineCount> helpText();
