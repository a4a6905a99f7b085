// SPDX-FileCopyrightText: 2026 The parking-experiment authors
// SPDX-License-Identifier: MIT
#include "ui/companion/companion_link.h"

#include "theory/lot_rules.h"

namespace companion {

namespace {

// Splits a link fragment into its known fields and percent-decodes them. readLink walks the pairs
// between '&' signs, decodes each key and value on its own, and passes the rolls through rollsOf,
// while the other values stay as text. Unknown keys are skipped.
int hexDigit(char c) {
    if (c >= '0' && c <= '9')
        return c - '0';
    if (c >= 'a' && c <= 'f')
        return c - 'a' + 10;
    if (c >= 'A' && c <= 'F')
        return c - 'A' + 10;
    return -1;
}

// A '%' without two hex digits after it stays as it is, as browsers leave it.
std::string decoded(std::string_view value) {
    std::string out;
    for (std::size_t i = 0; i < value.size(); ++i) {
        if (value[i] == '+') {
            // Both digits must lie inside the value, so a trailing "%4" is copied unchanged. "%E3"
            // gives 14 * 16 + 3 = 227, one byte of a UTF-8 character.
            out += ' ';
        } else if (value[i] == '%' && i + 2 < value.size() && hexDigit(value[i + 1]) >= 0 &&
                   hexDigit(value[i + 2]) >= 0) {
            out += static_cast<char>(hexDigit(value[i + 1]) * 16 + hexDigit(value[i + 2]));
            i += 2;
        } else {
            out += value[i];
        }
    }
    return out;
}

std::optional<int> rollsOf(const std::string& text) {
    // The length limit keeps std::stoi from overflowing; "040" is read as 40.
    if (text.empty() || text.size() > 3 ||
        text.find_first_not_of("0123456789") != std::string::npos)
        return std::nullopt;
    const int rolls = std::stoi(text);
    if (rolls < theory::minRolls || rolls > theory::maxRolls)
        return std::nullopt;
    return rolls;
}

} // namespace

LinkFields readLink(std::string_view fragment) {
    if (fragment.starts_with('#'))
        fragment.remove_prefix(1);
    LinkFields fields;
    while (!fragment.empty()) {
        const std::size_t end = std::min(fragment.find('&'), fragment.size());
        const std::string_view pair = fragment.substr(0, end);
        // The last pair has no '&' after it, so the step is capped at what remains and the loop
        // ends.
        fragment.remove_prefix(std::min(end + 1, fragment.size()));
        const std::size_t equals = pair.find('=');
        // Splitting comes before decoding, so an encoded "%26" or "%3D" stays part of the text.
        // Without '=', the whole pair is the key and the value is empty.
        const std::string key = decoded(pair.substr(0, equals));
        const std::string value =
            equals == std::string_view::npos ? std::string() : decoded(pair.substr(equals + 1));
        if (key == "faces")
            fields.faces = value;
        else if (key == "rolls") {
            // A refused value leaves an earlier one standing: "rolls=3&rolls=x" gives 3.
            if (const auto rolls = rollsOf(value))
                fields.rolls = rolls;
        } else if (key == "fixed")
            fields.fixed = value;
        else if (key == "free")
            fields.free = value;
        else if (key == "group")
            fields.group = value;
    }
    return fields;
}

} // namespace companion
