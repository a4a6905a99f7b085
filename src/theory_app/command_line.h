// SPDX-FileCopyrightText: 2026 The parking-experiment authors
// SPDX-License-Identifier: MIT
#pragma once

#include <cstdint>
#include <iosfwd>
#include <optional>
#include <string>
#include <vector>

// The companion's command line: what was asked for, and running it into two streams.
struct CommandLine {
    int rolls = 40;
    std::vector<int> replayFaces;            // empty: no replay
    std::optional<std::int64_t> experiments; // --simulate
    std::uint64_t seed = 1;
    bool compare = false;
    bool csv = false;
    bool help = false;
    bool version = false;
};

// On bad input returns nothing and says why in `error`.
std::optional<CommandLine> parseCommandLine(const std::vector<std::string>& arguments,
                                            std::string& error);

// Prints the tables asked for; 0 when done, 2 (and a message on `err` only) on bad input: an
// unknown option, a value out of range, an option given twice, --help or --version beside
// another option, --seed without --simulate; 1 (and a message on `err`) when `out` could not
// take the output.
int runCommandLine(const std::vector<std::string>& arguments, std::ostream& out, std::ostream& err);

inline constexpr int badInputStatus = 2;
inline constexpr int writeFailedStatus = 1;
