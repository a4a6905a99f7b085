// SPDX-FileCopyrightText: 2026 The parking-experiment authors
// SPDX-License-Identifier: MIT
#include "ui/theory_window/faces_field.h"

#include "theory/replay.h"

namespace {

bool isBlank(char c) { return c == ' ' || c == '\t' || c == '\r' || c == '\n'; }

} // namespace

std::string withAsciiDigitsAndCommas(std::string_view utf8) {
    std::string out;
    out.reserve(utf8.size());
    for (std::size_t i = 0; i < utf8.size(); ++i) {
        const auto byte = [&](std::size_t k) { return static_cast<unsigned char>(utf8[i + k]); };
        if (i + 2 < utf8.size() && byte(0) == 0xEF && byte(1) == 0xBC && byte(2) >= 0x90 &&
            byte(2) <= 0x99) { // ０ to ９, U+FF10 to U+FF19
            out += static_cast<char>('0' + (byte(2) - 0x90));
            i += 2;
        } else if (i + 2 < utf8.size() && byte(0) == 0xEF && byte(1) == 0xBC &&
                   byte(2) == 0x8C) { // ，
            out += ',';
            i += 2;
        } else if (i + 2 < utf8.size() && byte(0) == 0xE3 && byte(1) == 0x80 &&
                   (byte(2) == 0x81 || byte(2) == 0x80)) { // 、 and the ideographic space
            out += byte(2) == 0x81 ? ',' : ' ';
            i += 2;
        } else {
            out += utf8[i];
        }
    }
    return out;
}

FacesReading readFaces(std::string_view utf8) {
    std::string text = withAsciiDigitsAndCommas(utf8);
    while (!text.empty() && isBlank(text.back()))
        text.pop_back();
    if (text.find_first_not_of(" \t\r\n") == std::string::npos)
        return {};
    // One comma after the last face is what a list copied from a chat often ends with.
    if (text.back() == ',')
        text.pop_back();
    FacesReading reading;
    const auto faces = theory::parseFaces(text, reading.error);
    if (!faces)
        return reading;
    if (faces->size() > static_cast<std::size_t>(maxRecordedFaces)) {
        reading.error = "サイコロの目は " + std::to_string(maxRecordedFaces) + " 個までです（" +
                        std::to_string(faces->size()) + " 個あります）。";
        return reading;
    }
    reading.faces = *faces;
    return reading;
}
