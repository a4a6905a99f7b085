// SPDX-FileCopyrightText: 2026 The parking-experiment authors
// SPDX-License-Identifier: MIT
#include "theory/companion_link.h"

#include "theory/lot_rules.h"

#include <algorithm>

namespace theory {

namespace {

// Reads a companion link into its known fields and checks its number of rolls. readLink cuts the
// text at '&' and '=' and passes names and values through decoded, which uses hexDigit's -1 to
// tell a real percent escape from a plain '%'. linkRolls then judges the rolls field alone.
int hexDigit(char c) {
    if (c >= '0' && c <= '9')
        return c - '0';
    if (c >= 'a' && c <= 'f')
        return c - 'a' + 10;
    if (c >= 'A' && c <= 'F')
        return c - 'A' + 10;
    return -1;
}

std::string decoded(std::string_view value) {
    std::string out;
    for (std::size_t i = 0; i < value.size(); ++i) {
        if (value[i] == '+') {
            out += ' ';
        } else if (value[i] == '%' && i + 2 < value.size() && hexDigit(value[i + 1]) >= 0 &&
                   hexDigit(value[i + 2]) >= 0) {
            // Each escape gives one byte, so "%E7" becomes 14 * 16 + 7 = 231, and a UTF-8
            // character is rebuilt from several escapes.
            out += static_cast<char>(hexDigit(value[i + 1]) * 16 + hexDigit(value[i + 2]));
            i += 2;
        } else {
            out += value[i];
        }
    }
    return out;
}

} // namespace

LinkFields readLink(std::string_view link) {
    if (const std::size_t hash = link.find('#'); hash != std::string_view::npos)
        link.remove_prefix(hash + 1);
    LinkFields fields;
    while (!link.empty()) {
        const std::size_t end = std::min(link.find('&'), link.size());
        const std::string_view pair = link.substr(0, end);
        // The last field has no '&' after it; the min keeps remove_prefix within the view, and the
        // loop then ends.
        link.remove_prefix(std::min(end + 1, link.size()));
        const std::size_t equals = pair.find('=');
        // Decoding follows the cutting, so an escaped "%26" or "%3D" stays inside its name or
        // value.
        const std::string key = decoded(pair.substr(0, equals));
        std::string value =
            equals == std::string_view::npos ? std::string() : decoded(pair.substr(equals + 1));
        if (key == "faces")
            fields.faces = std::move(value);
        else if (key == "rolls")
            fields.rolls = std::move(value);
        else if (key == "fixed")
            fields.fixed = std::move(value);
        else if (key == "free")
            fields.free = std::move(value);
        else if (key == "group")
            fields.group = std::move(value);
    }
    return fields;
}

std::optional<int> linkRolls(const LinkFields& fields) {
    const std::string& text = fields.rolls.value_or("");
    // At most three digits reach stoi, so it can't throw: "040" gives 40, while "1000" and "-5"
    // are refused here.
    if (text.empty() || text.size() > 3 ||
        text.find_first_not_of("0123456789") != std::string::npos)
        return std::nullopt;
    const int rolls = std::stoi(text);
    if (rolls < minRolls || rolls > maxRolls)
        return std::nullopt;
    return rolls;
}

} // namespace theory
