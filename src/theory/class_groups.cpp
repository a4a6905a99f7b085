// SPDX-FileCopyrightText: 2026 The parking-experiment authors
// SPDX-License-Identifier: MIT
#include "theory/class_groups.h"

#include "theory/pasted_line.h"
#include "theory/pasted_text.h"
#include "theory/replay.h"

#include <algorithm>
#include <optional>

namespace theory {

namespace {

// Turns pasted class results into one result per group, then pools and tabulates them. parseGroups
// cuts the text into lines and gives each one that isn't blank to groupOf, which decides by the
// count of numbers whether it holds counts or a record; lines in the sent form go to sentGroup.
// Each path ends in a LineOutcome, whose group and message parseGroups files separately, so a bad
// line costs only itself. summarizeClass and groupsCsv work on the groups alone and rely on
// freeLeast and freeMost being equal where a count was given.
const std::string countsOrRecord =
    "固定するときと固定しないときの二つのどかし回数か、サイコロの目の記録を書いてください。";

std::string outOfRange(const std::string& count, int rolls) {
    return "どかし回数は 0 から " + std::to_string(rolls) + " です（「" + count + "」）。";
}

// The separator goes in front of an item once the text is no longer empty: "3", "5", "1" with ","
// give "3,5,1".
std::string joined(const std::vector<std::string>& items, std::string_view between) {
    std::string text;
    for (const std::string& item : items)
        text += (text.empty() ? "" : std::string(between)) + item;
    return text;
}

// The line must hold something other than blanks: with none, `first` is npos and substr throws.
// groupOf calls this only for a line that has yielded three numbers.
std::string trimmed(std::string_view line) {
    const std::size_t first = line.find_first_not_of(" \t\r");
    const std::size_t last = line.find_last_not_of(" \t\r");
    return std::string(line.substr(first, last - first + 1));
}

// What a line tells of a group, or why it tells nothing.
struct LineOutcome {
    std::optional<GroupResult> group;
    std::string message; // why not; or, beside a group, why its record does not bear it out
};

LineOutcome withRecord(GroupResult group, std::vector<int> faces, int rolls) {
    // The length is checked before the replay, so a short or long record never yields counts for
    // the wrong number of rolls.
    if (static_cast<int>(faces.size()) != rolls)
        return {std::nullopt, "記録の目は " + std::to_string(rolls) + " 個です（この行は " +
                                  std::to_string(faces.size()) + " 個）。"};
    // The last row carries the totals after the final roll. It is copied out before `faces` is
    // moved into the group.
    const ReplayRow last = replay(faces).back();
    group.faces = std::move(faces);
    group.fixed = last.fixed;
    group.freeLeast = last.freeLeast;
    group.freeMost = last.freeMost;
    return {std::move(group), {}};
}

LineOutcome withCounts(GroupResult group, const std::string& fixed, const std::string& free,
                       int rolls) {
    for (const std::string& count : {fixed, free})
        if (countValue(count) > rolls)
            return {std::nullopt, outOfRange(count, rolls)};
    group.fixed = countValue(fixed);
    // A given count is stored as a range of one value, so summarizeClass can compare it exactly as
    // it does a replayed range.
    group.freeLeast = group.freeMost = countValue(free);
    return {std::move(group), {}};
}

// A line a group's device composed, or its link: the counts it sent are the group's, and its
// record is replayed to see whether it bears them out.
LineOutcome sentGroup(const LineReading& reading, GroupResult group, int rolls) {
    // Counts from another number of rolls can't be pooled with the class, so a line that states a
    // different number is refused even if its counts would fit.
    if (reading.rolls && countValue(*reading.rolls) != rolls)
        return {std::nullopt, "この結果は " + *reading.rolls + " 回ふったときのものです（いまは " +
                                  std::to_string(rolls) + " 回で見ています）。"};
    for (const std::optional<std::string>& count : {reading.fixed, reading.free})
        if (count && countValue(*count) > rolls)
            return {std::nullopt, outOfRange(*count, rolls)};
    // -1 lies outside the range of counts, so a sent 0 still counts as sent.
    constexpr int unsent = -1;
    const int fixed = reading.fixed ? countValue(*reading.fixed) : unsent;
    const int free = reading.free ? countValue(*reading.free) : unsent;
    // With no record to replay, nothing can supply a missing count, so both must have been sent.
    if (!reading.faces) {
        if (fixed == unsent || free == unsent)
            return {std::nullopt, countsOrRecord};
        group.fixed = fixed;
        group.freeLeast = group.freeMost = free;
        return {std::move(group), {}};
    }
    LineOutcome outcome = withRecord(std::move(group), *reading.faces, rolls);
    if (!outcome.group)
        return outcome;
    // A reference into the outcome, so the changes below reach the caller. At this point it holds
    // the replayed figures, and the comparisons must come before the sent counts overwrite them.
    GroupResult& g = *outcome.group;
    std::string disagrees;
    if (fixed != unsent && fixed != g.fixed)
        disagrees += "固定するときは " + std::to_string(g.fixed) + " 回（送られた数は " +
                     std::to_string(fixed) + "）";
    // The sent count need only lie within the replayed range: for 5 to 9, a sent 7 agrees and a
    // sent 10 is reported.
    if (free != unsent && (free < g.freeLeast || free > g.freeMost))
        disagrees += std::string(disagrees.empty() ? "" : "、") + "固定しないときは " +
                     std::to_string(g.freeLeast) + " から " + std::to_string(g.freeMost) +
                     " 回（送られた数は " + std::to_string(free) + "）";
    if (fixed != unsent)
        g.fixed = fixed;
    // The sent count replaces the range even when it agrees, so this group is no longer undecided
    // in the summary.
    if (free != unsent)
        g.freeLeast = g.freeMost = free;
    if (!disagrees.empty())
        outcome.message = "記録をたどると" + disagrees + "です。送られた数で数えています。";
    return outcome;
}

LineOutcome groupOf(std::string_view line, int number, int rolls) {
    LineOutcome outcome;
    // On failure the outcome goes back without a group, carrying the message that readPastedLine
    // was given to fill.
    const std::optional<LineReading> reading = readPastedLine(line, outcome.message);
    if (!reading)
        return outcome;
    GroupResult group;
    group.line = number;
    group.name = reading->name;
    if (reading->fromSentLine)
        return sentGroup(*reading, std::move(group), rolls);

    const std::vector<std::string>& numbers = reading->numbers;
    std::string why;
    if (numbers.empty())
        return {std::nullopt, reading->lastWord.empty() || reading->lastWord == reading->name
                                  ? "どかし回数もサイコロの目もありません。"
                                  : "「" + reading->lastWord + "」は数ではありません。"};
    // A lone number is a record only if it has one digit per roll: "35136" is tried as faces for 5
    // rolls, but for 40 it gets the general request for counts or a record.
    if (numbers.size() == 1) {
        // A sheet may hold the record as one string of digits, "3513625…".
        if (rolls >= 3 && static_cast<int>(numbers[0].size()) == rolls)
            if (auto faces = facesOfNumbers(numbers, true, why))
                return withRecord(std::move(group), std::move(*faces), rolls);
        return {std::nullopt, why.empty() ? countsOrRecord : why};
    }
    if (numbers.size() == 2)
        return withCounts(std::move(group), numbers[0], numbers[1], rolls);
    if (numbers.size() == 3 && group.name.empty()) {
        // A group's number and its two counts, or three faces: whichever fits, and the teacher
        // is asked when both do.
        GroupResult named = group;
        // Only the copy takes the first number as its name; `group` stays unnamed in case the
        // three numbers prove to be faces.
        named.name = numbers[0];
        LineOutcome counts = withCounts(std::move(named), numbers[1], numbers[2], rolls);
        std::optional<std::vector<int>> faces;
        if (rolls == 3 && !reading->plainNumbersHaveUnits)
            faces = facesOfNumbers(numbers, false, why);
        // For 3 rolls, "1,2,3" fits both as group 1 with counts 2 and 3 and as three faces, so it
        // is refused. "4,5,6" passes on as faces, since 5 is more than 3 rolls.
        if (counts.group && faces)
            return {std::nullopt, "「" + trimmed(line) + "」は、グループ「" + numbers[0] +
                                      "」のどかし回数（固定するとき " + numbers[1] +
                                      "、固定しないとき " + numbers[2] +
                                      "）とも、サイコロの目の記録 " + joined(numbers, ",") +
                                      " とも読めます。グループの名前なら「" + numbers[0] +
                                      ":」か「" + numbers[0] + "班」と書いてください。"};
        // An empty `why` without faces means the face reading was not tried, so the refusal of the
        // counts is the one to show.
        if (counts.group || (!faces && why.empty()))
            return counts;
        if (!faces)
            return {std::nullopt, why};
        return withRecord(std::move(group), std::move(*faces), rolls);
    }
    // What remains is four or more numbers, or three after a name; withRecord then checks their
    // number against the rolls.
    std::optional<std::vector<int>> faces = facesOfNumbers(numbers, false, why);
    if (!faces)
        return {std::nullopt, why};
    return withRecord(std::move(group), std::move(*faces), rolls);
}

} // namespace

PastedGroups parseGroups(std::string_view text, int rolls) {
    PastedGroups pasted;
    int number = 0;
    std::size_t at = 0;
    // `at` ends at size + 1, past the last line, which stops the loop. Empty text, or text after a
    // final newline, gives one blank line that is skipped.
    while (at <= text.size()) {
        const std::size_t end = std::min(text.find('\n', at), text.size());
        const std::string_view line = text.substr(at, end - at);
        at = end + 1;
        ++number;
        if (asciiDigitsAndCommas(line).find_first_not_of(" \t\r") == std::string::npos)
            continue;
        LineOutcome outcome = groupOf(line, number, rolls);
        // A message doesn't exclude the group: sentGroup can return both, and then the entry is
        // marked as counted.
        if (!outcome.message.empty())
            pasted.errors.push_back({number, std::to_string(number) + " 行目：" + outcome.message,
                                     outcome.group.has_value()});
        if (outcome.group)
            pasted.groups.push_back(std::move(*outcome.group));
    }
    return pasted;
}

ClassSummary summarizeClass(const std::vector<GroupResult>& groups, const ExactResults& results,
                            LaneRule rule) {
    ClassSummary summary;
    summary.groups = static_cast<int>(groups.size());
    // The exact figures are set before the early return, so a class with no groups yet still gets
    // them, and the division below never meets a zero.
    summary.exactFixedMean = results.distribution(Policy::Fixed).mean();
    summary.exactFreeMean = results.distribution(freePolicy(rule)).mean();
    summary.exact = results.comparison(rule);
    if (groups.empty())
        return summary;
    long fixed = 0, least = 0, most = 0;
    for (const GroupResult& g : groups) {
        fixed += g.fixed;
        least += g.freeLeast;
        most += g.freeMost;
        // Only a count outside the whole range decides: against 5 to 9, fixed 10 is fixedMore, 4
        // is freeMore, and 9 is undecided. Against 7 to 7, fixed 7 is equal.
        if (g.fixed > g.freeMost)
            ++summary.fixedMore;
        else if (g.fixed < g.freeLeast)
            ++summary.freeMore;
        else if (g.freeLeast == g.freeMost)
            ++summary.equal;
        else
            ++summary.undecided;
    }
    const auto n = static_cast<double>(groups.size());
    summary.fixedMean = static_cast<double>(fixed) / n;
    summary.freeMeanLeast = static_cast<double>(least) / n;
    summary.freeMeanMost = static_cast<double>(most) / n;
    return summary;
}

Table groupsCsv(const std::vector<GroupResult>& groups, int rolls) {
    Table table{{}, {"group", "name", "rolls", "fixed", "free_least", "free_most", "faces"}, {}};
    for (std::size_t i = 0; i < groups.size(); ++i) {
        const GroupResult& g = groups[i];
        std::string faces;
        for (int face : g.faces) {
            if (!faces.empty())
                faces += ',';
            // One character per face, which holds because faces are single digits.
            faces += static_cast<char>('0' + face);
        }
        // The number is the group's place in the list, not its line in the pasted text. Where a
        // group sent counts with its record, the counts shown are the sent ones, beside the faces.
        table.rows.push_back({std::to_string(i + 1), g.name, std::to_string(rolls),
                              std::to_string(g.fixed), std::to_string(g.freeLeast),
                              std::to_string(g.freeMost), faces});
    }
    return table;
}

} // namespace theory
