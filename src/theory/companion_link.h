// SPDX-FileCopyrightText: 2026 The parking-experiment authors
// SPDX-License-Identifier: MIT
#pragma once

#include <optional>
#include <string>
#include <string_view>

// The experiment's link to the companion, read once for the companion's own address (its
// window and its page) and for a link pasted into its groups or faces field:
// companion.html#faces=<comma-joined faces>&rolls=<rolls so far>&fixed=<n>&free=<n>
// &group=<percent-encoded UTF-8 name>, each field left out when not known.
namespace theory {

// The fields as given, percent-decoded ('+' is a blank, as in a form; a '%' without two hex
// digits after it stays as it is, as browsers leave it). A field without '=' has an empty
// value, and one given twice takes its last value, as the browser's own reading of a query
// does; fields of other names are passed over. Each caller judges the values: the companion's
// boxes take them as typed, the groups field refuses what is not a number.
struct LinkFields {
    std::optional<std::string> faces;
    std::optional<std::string> rolls;
    std::optional<std::string> fixed;
    std::optional<std::string> free;
    std::optional<std::string> group;
};

// `link` is a whole address, a fragment with its '#', or the fields alone ("faces=3,5,1"):
// whatever stands before a '#' is the page's address, not a field.
LinkFields readLink(std::string_view link);

// The rolls of a link when they are a number the companion can show (1 to 200).
std::optional<int> linkRolls(const LinkFields& fields);

} // namespace theory
