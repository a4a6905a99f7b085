// SPDX-FileCopyrightText: 2026 The parking-experiment authors
// SPDX-License-Identifier: MIT
#include "theory/pasted_text.h"

#include <array>

namespace theory {

namespace {

struct Replacement {
    std::string_view from;
    char to;
};

constexpr std::array<Replacement, 6> replacements{{
    {"\u3001", ','}, // 、
    {"\uFF0C", ','}, // ，
    {"\uFF1A", ':'}, // ：
    {"\uFF1B", ';'}, // ；
    {"\u3000", ' '}, // ideographic space
    {"\u00A0", ' '}, // no-break space, as sheets copy it
}};

} // namespace

std::string asciiDigitsAndCommas(std::string_view utf8) {
    std::string out;
    out.reserve(utf8.size());
    for (std::size_t i = 0; i < utf8.size();) {
        const std::string_view rest = utf8.substr(i);
        // U+FF10 to U+FF19, the full-width digits: EF BC 90 to EF BC 99.
        if (rest.size() >= 3 && rest[0] == '\xEF' && rest[1] == '\xBC' &&
            static_cast<unsigned char>(rest[2]) >= 0x90 &&
            static_cast<unsigned char>(rest[2]) <= 0x99) {
            out += static_cast<char>('0' + (static_cast<unsigned char>(rest[2]) - 0x90));
            i += 3;
            continue;
        }
        bool replaced = false;
        for (const Replacement& r : replacements)
            if (rest.starts_with(r.from)) {
                out += r.to;
                i += r.from.size();
                replaced = true;
                break;
            }
        if (!replaced)
            out += utf8[i++];
    }
    return out;
}

} // namespace theory
