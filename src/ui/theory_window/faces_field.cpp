// SPDX-FileCopyrightText: 2026 The parking-experiment authors
// SPDX-License-Identifier: MIT
#include "ui/theory_window/faces_field.h"

#include "theory/pasted_text.h"
#include "theory/replay.h"

FacesReading readFaces(std::string_view utf8) {
    // A field left blank, full-width blanks included, is no record rather than a wrong one.
    if (theory::asciiDigitsAndCommas(utf8).find_first_not_of(" \t\r\n") == std::string::npos)
        return {};
    FacesReading reading;
    const auto faces = theory::parseFaces(utf8, reading.error);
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
