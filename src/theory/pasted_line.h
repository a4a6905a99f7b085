// SPDX-FileCopyrightText: 2026 The parking-experiment authors
// SPDX-License-Identifier: MIT
#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

// One reading of what a teacher pastes, for the groups field, the faces field and
// `parking-theory --replay` alike.
//
// Before anything else, the forms an input method types become their ASCII ones (full-width
// digits, 、 and ， as commas, ： as a colon, the ideographic space as a space), and brackets,
// full-width or not, become spaces: 「1班（16、7）」 reads as 「1班 16 7」. A number may carry 回
// ("16回", "16 回").
//
// Faces are separated by commas, spaces or tabs, or run together as one string of digits
// ("3,5,1", "3 5 1", "351"); one comma may follow the last face, but a comma never stands
// where a face is missing ("3,,5", ",3").
//
// A line of the groups field is one of:
//   - a group's result line as the experiment sends it, fields split by ideographic spaces:
//     [name] "40 回" "固定 16" "固定しない 7" "記録 3,5,1,…", perhaps with its link after it;
//   - a companion link alone, "…/companion.html#faces=3,5,1&rolls=3&fixed=1&free=0&group=…",
//     perhaps after a name;
//   - a name and two counts, fixed bays first, or a name and a record. The name is a number
//     followed by ":", "班" or "組" ("1:", "1班", "1 組"), or any text before the first number
//     ("第1班", "A"). Three bare numbers may be a group's number and its two counts or a
//     record of three faces; the caller decides with the rolls (see class_groups.h).
namespace theory {

// What one line says, before it is held against the number of rolls.
struct LineReading {
    std::string name; // empty when none was given
    // "40 回" of a result line, rolls= of a link, and the two counts: digits as given
    std::optional<std::string> rolls;
    std::optional<std::string> fixed;
    std::optional<std::string> free;
    std::optional<std::vector<int>> faces;
    std::vector<std::string> numbers;   // the bare numbers of a plain line, in order
    bool plainNumbersHaveUnits = false; // one of them carried 回
    std::string lastWord;               // of a plain line, to quote when it is not a number
    bool fromSentLine = false;          // a result line or a link, not typed by hand
};

// On failure returns nothing and says why in `error` (Japanese, one sentence).
std::optional<LineReading> readPastedLine(std::string_view line, std::string& error);

// A record, as the faces field and --replay take it: faces only, over several lines if need be,
// or a result line or link that carries one. No faces at all is an error too.
std::optional<std::vector<int>> readRecord(std::string_view text, std::string& error);

// The numbers of a plain line read as a record (`numbers` of a LineReading): one string of
// digits is split into its faces when `runTogether` allows.
std::optional<std::vector<int>> facesOfNumbers(const std::vector<std::string>& numbers,
                                               bool runTogether, std::string& error);

// A whole number of at most four digits; anything longer reads as 99999, out of every range
// here, so that "2147483648" is refused as too large rather than wrapped.
int countValue(std::string_view digits);

} // namespace theory
