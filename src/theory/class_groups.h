// SPDX-FileCopyrightText: 2026 The parking-experiment authors
// SPDX-License-Identifier: MIT
#pragma once

#include "theory/exact.h"
#include "theory/tables.h"

#include <string>
#include <string_view>
#include <vector>

// The results of a whole class, one line per group, as a teacher pastes them from a chat or a
// shared sheet, and what they show together.
//
//   const theory::PastedGroups pasted = theory::parseGroups(text, rolls);
//   for (const theory::GroupLineError& e : pasted.errors) show(e.message); // Japanese, with line
//   const theory::ClassSummary summary = theory::summarizeClass(pasted.groups, exact, rule);
//   save(theory::csvText(theory::groupsCsv(pasted.groups, rolls)));
//
// A line holds a group's result as its device sends it ("1班　40 回　固定 16　固定しない 7　記録
// 3,5,1,…", with or without its link), its companion link alone, its two counts, fixed bays first
// ("1班: 16、7", "第1班：16回、7回"), or its record of faces ("3,5,1,…", as many faces as the
// class rolled); pasted_line.h says how each is read. Blank lines are skipped. A line that cannot
// be read is reported and left out; the other lines still count.
namespace theory {

struct GroupResult {
    int line = 0;     // in the pasted text, from 1, blank lines counted
    std::string name; // what came before the numbers, or empty
    int fixed = 0;
    // A group that gave its counts has freeLeast == freeMost == its count. A record fixes the
    // fixed-bay count but not the packed one, which depends on the lanes the group chose: the
    // replay's least and greatest count over every play the rules allow.
    int freeLeast = 0;
    int freeMost = 0;
    std::vector<int> faces; // the record; empty when the counts were given
    bool operator==(const GroupResult&) const = default;
};

struct GroupLineError {
    int line = 0;
    std::string message; // begins with "N 行目："
    // The line's group is counted all the same: it sent both its counts and a record that does
    // not bear them out, and the message says so.
    bool counted = false;
};

struct PastedGroups {
    std::vector<GroupResult> groups;
    std::vector<GroupLineError> errors;
};

// Counts run from 0 to `rolls`; a record has exactly `rolls` faces (1 to 200).
PastedGroups parseGroups(std::string_view text, int rolls);

// The groups pooled, beside the exact figures of the same number of rolls.
struct ClassSummary {
    int groups = 0;
    double fixedMean = 0.0;
    // Equal unless some group gave a record whose packed count is a range.
    double freeMeanLeast = 0.0;
    double freeMeanMost = 0.0;
    // Groups whose fixed-bay count was greater than, equal to, less than the packed one; a
    // record whose fixed count lies inside its packed range counts as `undecided`.
    int fixedMore = 0;
    int equal = 0;
    int freeMore = 0;
    int undecided = 0;
    // The same questions answered exactly, for the lane rule shown.
    double exactFixedMean = 0.0;
    double exactFreeMean = 0.0;
    Comparison exact;
};

ClassSummary summarizeClass(const std::vector<GroupResult>& groups, const ExactResults& results,
                            LaneRule rule);

// group,name,rolls,fixed,free_least,free_most,faces: one row a group, numbered from 1, the
// faces as one quoted cell "3,5,1,…" (empty for counts).
Table groupsCsv(const std::vector<GroupResult>& groups, int rolls);

} // namespace theory
