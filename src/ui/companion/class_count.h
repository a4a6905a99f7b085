// SPDX-FileCopyrightText: 2026 The parking-experiment authors
// SPDX-License-Identifier: MIT
#pragma once

#include <cstdint>
#include <string>
#include <string_view>

namespace companion {

// A class's count as the teacher typed it, judged against the rolls: none, a count from 0
// to the rolls, a whole number beyond them, or text that is no count at all.
struct ClassCount {
    enum class Kind { None, InRange, OutOfRange, Unreadable } kind = Kind::None;
    int moves = 0;    // when InRange
    std::string text; // as typed, trimmed: for the message when not InRange
    bool inRange() const { return kind == Kind::InRange; }
};

// Full-width digits and blanks as an input method types them are taken; so is a trailing 回.
ClassCount readClassCount(std::string_view typed, int rolls);

} // namespace companion
