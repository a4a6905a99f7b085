// SPDX-FileCopyrightText: 2026 The parking-experiment authors
// SPDX-License-Identifier: MIT
#include "ui/companion/class_count.h"

#include "theory/pasted_text.h"

#include <algorithm>

namespace companion {

namespace {

// Turns a typed count into a verdict and, when it is usable, a number. readClassCount works on a
// normalized copy of the input, peels off blanks, a trailing 回 and a minus sign, and requires
// plain digits before it compares the value with the rolls. Callers may use moves only when kind
// is InRange; text keeps the original characters for messages.
std::string_view trimmed(std::string_view text) {
    const auto first = text.find_first_not_of(" \t\r\n");
    if (first == std::string_view::npos)
        return {};
    return text.substr(first, text.find_last_not_of(" \t\r\n") - first + 1);
}

bool allDigits(std::string_view text) {
    return !text.empty() &&
           std::all_of(text.begin(), text.end(), [](char c) { return c >= '0' && c <= '9'; });
}

} // namespace

ClassCount readClassCount(std::string_view typed, int rolls) {
    // The views below point into this local string, so it has to outlive them.
    const std::string ascii = theory::asciiDigitsAndCommas(typed);
    std::string_view text = trimmed(ascii);
    ClassCount count;
    count.text = std::string(trimmed(typed));
    if (text.empty())
        return count;
    constexpr std::string_view times = "回";
    if (text.ends_with(times))
        text = trimmed(text.substr(0, text.size() - times.size()));
    const bool negative = text.starts_with('-');
    std::string_view digits = negative ? text.substr(1) : text;
    if (!allDigits(digits)) {
        count.kind = ClassCount::Kind::Unreadable;
        return count;
    }
    // However long the number, it is compared as digits: no count overflows on its way in.
    digits = digits.substr(std::min(digits.find_first_not_of('0'), digits.size() - 1));
    // Four digits always fit an int, so std::stoi cannot throw here; "0040" has already become
    // "40".
    const bool small = digits.size() <= 4;
    const int value = small ? std::stoi(std::string(digits)) : 0;
    // "-0" passes as 0, while "-3" is a number out of range, not unreadable text.
    if (negative && value != 0) {
        count.kind = ClassCount::Kind::OutOfRange;
        return count;
    }
    if (!small || value > rolls) {
        count.kind = ClassCount::Kind::OutOfRange;
        return count;
    }
    count.kind = ClassCount::Kind::InRange;
    count.moves = value;
    return count;
}

} // namespace companion
