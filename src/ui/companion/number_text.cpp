// SPDX-FileCopyrightText: 2026 The parking-experiment authors
// SPDX-License-Identifier: MIT
#include "ui/companion/number_text.h"

#include <cstdio>

namespace companion {

namespace {

// Formats numbers for display with a fixed count of decimals, a unit or thousands separators; the
// decimal formats all go through decimals, which also removes the sign from a rounded zero.
std::string decimals(double x, int places) {
    char text[64];
    std::snprintf(text, sizeof text, "%.*f", places, x);
    std::string s = text;
    if (s.starts_with('-') && s.find_first_not_of("-0.") == std::string::npos)
        s.erase(0, 1); // a rounded -0.00 is 0.00
    return s;
}

} // namespace

std::string fixed2(double x) { return decimals(x, 2); }

std::string moves(double x) { return fixed2(x) + " 回"; }

std::string movesRange(double least, double most) {
    // Compared as rounded text, so 2.001 and 2.004 show one value, not "2.00 ～ 2.00".
    if (fixed2(least) == fixed2(most))
        return moves(least);
    return fixed2(least) + " ～ " + moves(most);
}

std::string percent2(double probability) { return decimals(100.0 * probability, 2) + " %"; }

std::string percent4(double probability) {
    // Only an exact zero prints "0 %"; a tiny chance prints "0.0000 %".
    if (probability == 0.0)
        return "0 %";
    return decimals(100.0 * probability, 4) + " %";
}

std::string grouped(std::int64_t n) {
    std::string digits = std::to_string(n < 0 ? -n : n);
    // Works from the right so earlier positions stay valid: 1234567 becomes 1234,567, then
    // 1,234,567. Stopping at 0 avoids a leading comma.
    for (auto at = static_cast<std::ptrdiff_t>(digits.size()) - 3; at > 0; at -= 3)
        digits.insert(static_cast<std::size_t>(at), ",");
    return n < 0 ? "-" + digits : digits;
}

} // namespace companion
