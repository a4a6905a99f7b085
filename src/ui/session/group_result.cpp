// SPDX-FileCopyrightText: 2026 The parking-experiment authors
// SPDX-License-Identifier: MIT
#include "ui/session/group_result.h"

#include "model/experiment.h"
#include "ui/shared/texts.h"

#include <algorithm>

// Gathers an experiment's counts and roll record into one value, then writes that value out as a
// line of text or as an address. Both forms start from the same GroupResult, so they carry the
// same numbers. The group's name is tidied once, when the value is built, so no field separator is
// left inside it; only the address percent-encodes it as well.
GroupResult GroupResult::of(const Experiment& experiment, std::string_view group) {
    GroupResult result;
    result.group = groupNameForLine(group);
    result.faces = experiment.rollRecordText();
    // Rolls are counted from the record's commas: "3,5,1" has two, so 3 rolls. An empty record has
    // none either, and without its own case would count as 1.
    result.rolls =
        result.faces.empty()
            ? 0
            : static_cast<int>(std::count(result.faces.begin(), result.faces.end(), ',')) + 1;
    result.fixed = experiment.state().fixedMoveCount;
    result.free = experiment.state().freeMoveCount;
    return result;
}

namespace {

constexpr std::string_view ideographicSpace = "\u3000";

// Sets `length`, the bytes to skip, only when it returns true. `at` must lie inside the text.
bool isBlank(std::string_view text, std::size_t at, std::size_t& length) {
    const char c = text[at];
    if (c == ' ' || c == '\t' || c == '\n' || c == '\r' || c == '\v' || c == '\f') {
        length = 1;
        return true;
    }
    // This blank is three bytes in UTF-8, so it is compared whole. Near the end substr gives a
    // shorter piece, which compares unequal.
    if (text.substr(at, ideographicSpace.size()) == ideographicSpace) {
        length = ideographicSpace.size();
        return true;
    }
    return false;
}

} // namespace

std::string groupNameForLine(std::string_view name) {
    std::string out;
    std::size_t pendingBlanks = 0; // blanks since the last other character
    for (std::size_t at = 0; at < name.size();) {
        std::size_t length = 0;
        if (isBlank(name, at, length)) {
            ++pendingBlanks;
            at += length;
            continue;
        }
        // A run of blanks is written only once another character follows, so blanks at the end
        // never reach `out`, and the test for an empty `out` drops those at the start.
        if (pendingBlanks > 0 && !out.empty())
            out.push_back(' ');
        pendingBlanks = 0;
        out.push_back(name[at]);
        ++at;
    }
    return out;
}

std::string resultLine(const GroupResult& result, std::string_view link) {
    std::string line;
    const auto field = [&line](std::string_view text) {
        if (!line.empty())
            line.append(ideographicSpace);
        line.append(text);
    };
    if (!result.group.empty())
        field(result.group);
    field(std::to_string(result.rolls) + " " + std::string(ui_texts::resultRolls));
    field(std::string(ui_texts::resultFixed) + " " + std::to_string(result.fixed));
    field(std::string(ui_texts::resultFree) + " " + std::to_string(result.free));
    if (!result.faces.empty())
        field(std::string(ui_texts::resultRecord) + " " + result.faces);
    if (!link.empty())
        field(link);
    return line;
}

std::string companionAddress(const GroupResult& result, std::string_view page) {
    std::string address(page);
    // The first field written follows '#', each later one '&', so the address stays well formed
    // when there are no faces and "fixed" comes first.
    char separator = '#';
    const auto field = [&](std::string_view name, std::string_view value) {
        address.push_back(separator);
        address.append(name).append("=").append(value);
        separator = '&';
    };
    if (!result.faces.empty()) {
        field("faces", result.faces);
        field("rolls", std::to_string(result.rolls));
    }
    field("fixed", std::to_string(result.fixed));
    field("free", std::to_string(result.free));
    if (!result.group.empty())
        field("group", percentEncoded(result.group));
    return address;
}

std::string percentEncoded(std::string_view text) {
    static constexpr char hex[] = "0123456789ABCDEF";
    std::string out;
    for (const char c : text) {
        // Unsigned, so that the shift below gives an index from 0 to 15 even where char is signed:
        // byte 0xE7 gives 14 and 7, written "%E7".
        const auto byte = static_cast<unsigned char>(c);
        const bool unreserved = (byte >= 'A' && byte <= 'Z') || (byte >= 'a' && byte <= 'z') ||
                                (byte >= '0' && byte <= '9') || byte == '-' || byte == '.' ||
                                byte == '_' || byte == '~';
        if (unreserved) {
            out.push_back(c);
        } else {
            out.push_back('%');
            out.push_back(hex[byte >> 4]);
            out.push_back(hex[byte & 0x0f]);
        }
    }
    return out;
}
