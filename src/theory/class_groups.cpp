// SPDX-FileCopyrightText: 2026 The parking-experiment authors
// SPDX-License-Identifier: MIT
#include "theory/class_groups.h"

#include "theory/pasted_text.h"
#include "theory/replay.h"

#include <algorithm>
#include <optional>

namespace theory {

namespace {

// Only ASCII characters are tested here, so tokensOf converts the line before asking. '\r' is
// listed because parseGroups cuts at '\n' alone, and a CRLF line would otherwise leave it stuck to
// the last number.
bool isSeparator(char c) {
    return c == ',' || c == ':' || c == ';' || c == ' ' || c == '\t' || c == '\r';
}

bool isNumber(std::string_view token) {
    return !token.empty() &&
           std::all_of(token.begin(), token.end(), [](char c) { return c >= '0' && c <= '9'; });
}

// A number of more than four digits is out of every range here; it is only quoted.
int valueOf(std::string_view token) {
    // Stopping here also keeps the loop below within int: the longest token it reads is four
    // digits, at most 9999.
    if (token.size() > 4)
        return 99999;
    int value = 0;
    for (char c : token)
        value = value * 10 + (c - '0');
    return value;
}

std::vector<std::string> tokensOf(std::string_view line) {
    std::vector<std::string> tokens;
    const std::string ascii = asciiDigitsAndCommas(line);
    std::size_t at = 0;
    while (at < ascii.size()) {
        // A run of separators counts as one, so "16, 7" gives two tokens, and a line of separators
        // alone gives none.
        while (at < ascii.size() && isSeparator(ascii[at]))
            ++at;
        std::size_t end = at;
        while (end < ascii.size() && !isSeparator(ascii[end]))
            ++end;
        if (end > at)
            tokens.push_back(ascii.substr(at, end - at));
        at = end;
    }
    return tokens;
}

// One line that is not blank: the group, or the message that says why not.
std::optional<GroupResult> groupOf(std::string_view line, int number, int rolls,
                                   std::string& message) {
    std::vector<std::string> tokens = tokensOf(line);
    GroupResult group;
    group.line = number;
    // Needs at least one token, which parseGroups ensures by skipping lines without any. Only the
    // first token can be a name: "1班: 16 7" gives the name "1班" and leaves 16 and 7, while a
    // second word is refused by the loop below.
    if (!isNumber(tokens.front())) {
        group.name = tokens.front();
        tokens.erase(tokens.begin());
    }
    for (const std::string& token : tokens)
        if (!isNumber(token)) {
            message = "「" + token + "」は数ではありません。";
            return std::nullopt;
        }
    // A sheet may hold the record as one string of digits, "3513625…".
    if (tokens.size() == 1 && rolls >= 3 && static_cast<int>(tokens[0].size()) == rolls) {
        // The copy comes first because clear() destroys the string being split. With fewer than
        // three rolls nothing is split, or "16" at two rolls would turn into the counts 1 and 6.
        std::string digits = tokens[0];
        tokens.clear();
        for (char c : digits)
            tokens.emplace_back(1, c);
    }
    // Reached when the line held a name and nothing after it.
    if (tokens.empty()) {
        message = "どかし回数もサイコロの目もありません。";
        return std::nullopt;
    }
    if (tokens.size() == 1) {
        message = "固定と詰めるの二つのどかし回数か、サイコロの目の記録を書いてください。";
        return std::nullopt;
    }
    if (tokens.size() == 2) {
        // Tokens are digits only by now, so no count can be negative and the upper bound is the
        // only one to test.
        for (const std::string& token : tokens)
            if (valueOf(token) > rolls) {
                message = "どかし回数は 0 から " + std::to_string(rolls) + " です（「" + token +
                          "」）。";
                return std::nullopt;
            }
        group.fixed = valueOf(tokens[0]);
        group.freeLeast = group.freeMost = valueOf(tokens[1]);
        return group;
    }
    for (std::size_t i = 0; i < tokens.size(); ++i) {
        const int face = valueOf(tokens[i]);
        // The length test refuses "03", whose value alone would pass as a face.
        if (face < 1 || face > cars || tokens[i].size() != 1) {
            message = "サイコロの目は 1 から 6 です（" + std::to_string(i + 1) + " 番目が「" +
                      tokens[i] + "」）。";
            return std::nullopt;
        }
        group.faces.push_back(face);
    }
    if (static_cast<int>(group.faces.size()) != rolls) {
        message = "記録の目は " + std::to_string(rolls) + " 個です（この行は " +
                  std::to_string(group.faces.size()) + " 個）。";
        return std::nullopt;
    }
    // Lines of one or two tokens have returned above, so the record replayed here has at least
    // three faces. Its last row supplies the result for the whole record.
    const ReplayRow last = replay(group.faces).back();
    group.fixed = last.fixed;
    group.freeLeast = last.freeLeast;
    group.freeMost = last.freeMost;
    return group;
}

} // namespace

PastedGroups parseGroups(std::string_view text, int rolls) {
    PastedGroups pasted;
    int number = 0;
    std::size_t at = 0;
    // "<=" lets an empty last line through, and the loop still ends: for "a\nb" the lines end at 1
    // and 3, and `at` becomes 2, then 4, past the size of 3.
    while (at <= text.size()) {
        const std::size_t end = std::min(text.find('\n', at), text.size());
        const std::string_view line = text.substr(at, end - at);
        at = end + 1;
        ++number;
        // The number has already advanced, so messages keep matching the pasted text after blank
        // lines.
        if (tokensOf(line).empty())
            continue;
        std::string message;
        if (std::optional<GroupResult> group = groupOf(line, number, rolls, message))
            pasted.groups.push_back(std::move(*group));
        else
            pasted.errors.push_back({number, std::to_string(number) + " 行目：" + message});
    }
    return pasted;
}

ClassSummary summarizeClass(const std::vector<GroupResult>& groups, const ExactResults& results,
                            LaneRule rule) {
    ClassSummary summary;
    summary.groups = static_cast<int>(groups.size());
    summary.exactFixedMean = results.distribution(Policy::Fixed).mean();
    summary.exactFreeMean = results.distribution(freePolicy(rule)).mean();
    summary.exact = results.comparison(rule);
    // The exact figures are already set, so an empty class still shows them; returning here avoids
    // dividing by zero below.
    if (groups.empty())
        return summary;
    long fixed = 0, least = 0, most = 0;
    for (const GroupResult& g : groups) {
        fixed += g.fixed;
        least += g.freeLeast;
        most += g.freeMost;
        // A group is decided only when its whole packed range lies on one side. Against 5 to 8, a
        // fixed count of 9 is fixedMore, 4 is freeMore, and 5, 6 or 8 is undecided. Once both
        // tests fail, the fixed count lies inside the range, so a range of one value must equal
        // it.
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
            // One character is enough because groupOf admits only faces 1 to 6.
            faces += static_cast<char>('0' + face);
        }
        // The number is the group's place in the list, not its line in the pasted text, so skipped
        // or refused lines leave no gaps.
        table.rows.push_back({std::to_string(i + 1), g.name, std::to_string(rolls),
                              std::to_string(g.fixed), std::to_string(g.freeLeast),
                              std::to_string(g.freeMost), faces});
    }
    return table;
}

} // namespace theory
