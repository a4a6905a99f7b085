// SPDX-FileCopyrightText: 2026 The parking-experiment authors
// SPDX-License-Identifier: MIT
#pragma once

#include <optional>
#include <string>
#include <string_view>

namespace companion {

// The fields of the experiment's link to the companion:
// faces=<comma-joined faces>&rolls=<rolls so far>&fixed=<n>&free=<n>&group=<percent-encoded
// UTF-8 name>, each left out when not known. Values are percent-decoded ('+' is a blank, as
// in a form); a field given twice takes its last value; a rolls field that is not a number
// from 1 to 200 is ignored, the others are kept as text for their boxes to judge.
struct LinkFields {
    std::optional<std::string> faces;
    std::optional<int> rolls;
    std::optional<std::string> fixed;
    std::optional<std::string> free;
    std::optional<std::string> group;
};

LinkFields readLink(std::string_view fragment);

} // namespace companion
