// SPDX-FileCopyrightText: 2026 The parking-experiment authors
// SPDX-License-Identifier: MIT
#include "theory/tables.h"

#include <algorithm>
#include <cstdio>

namespace theory {

namespace {

// The conversion from a view to a string is explicit in C++, and the cells of a row are strings.
std::string text(std::string_view view) { return std::string(view); }

// An impossible count reads "0 %", a merely unlikely one "0.0000 %".
std::string percent(double probability) {
    if (probability == 0.0)
        return "0 %";
    char buffer[32];
    // The probability is scaled to percent before rounding, so 0.12345 reads "12.3450 %".
    std::snprintf(buffer, sizeof buffer, "%.4f %%", 100.0 * probability);
    return buffer;
}

std::string fixedPoint(double value, int decimals) {
    char buffer[48];
    std::snprintf(buffer, sizeof buffer, "%.*f", decimals, value);
    return buffer;
}

// Short Japanese column names of the five policies.
std::string_view shortTitle(Policy policy) {
    switch (policy) {
    case Policy::Fixed: return "固定する";
    case Policy::FreeLeft: return "固定しない・左から";
    case Policy::FreeFewer: return "固定しない・少ない列";
    case Policy::FreeRandom: return "固定しない・無作為";
    case Policy::FreeBest: return "固定しない・最善";
    }
    return {};
}

} // namespace

// Seventeen significant digits are enough to read the same double back, at the price of forms such
// as 0.10000000000000001. Very small values come out with an exponent, which isNumber has to
// accept.
std::string exactNumber(double value) {
    char buffer[40];
    std::snprintf(buffer, sizeof buffer, "%.17g", value);
    return buffer;
}

// One row for each policy and count, impossible counts included, so the probability column can
// hold plain zeros. The readable form puts the policies side by side instead.
Table distributionsCsv(const ExactResults& results) {
    Table table{{}, {"policy", "moves", "probability"}, {}};
    for (Policy policy : policies) {
        const std::vector<double>& p = results.distribution(policy).probability;
        for (std::size_t m = 0; m < p.size(); ++m)
            table.rows.push_back({text(policyName(policy)), std::to_string(m), exactNumber(p[m])});
    }
    return table;
}

// The fixed policy gets no row of its own, being the other side of each comparison; a row is named
// after the free policy that its lane rule gives.
Table comparisonsCsv(const ExactResults& results) {
    Table table{{}, {"policy", "fixed_more", "equal", "free_more"}, {}};
    for (LaneRule rule : laneRules) {
        const Comparison& c = results.comparison(rule);
        table.rows.push_back({text(policyName(freePolicy(rule))), exactNumber(c.fixedMore),
                              exactNumber(c.equal), exactNumber(c.freeMore)});
    }
    return table;
}

Table replayCsv(const std::vector<ReplayRow>& rows) {
    Table table{{}, {"roll", "face", "fixed", "free_least", "free_most"}, {}};
    for (const ReplayRow& row : rows)
        table.rows.push_back({std::to_string(row.roll), std::to_string(row.face),
                              std::to_string(row.fixed), std::to_string(row.freeLeast),
                              std::to_string(row.freeMost)});
    return table;
}

Table simulationCsv(const SimulationResult& result) {
    Table table{{}, {"policy", "experiments", "mean", "ci95_low", "ci95_high"}, {}};
    for (Policy policy : policies) {
        const PolicySummary& s = result.summary(policy);
        table.rows.push_back({text(policyName(policy)), std::to_string(result.experiments),
                              exactNumber(s.mean), exactNumber(s.ci95Low),
                              exactNumber(s.ci95High)});
    }
    return table;
}

Table distributionsReadable(const ExactResults& results) {
    Table table;
    table.title =
        "サイコロを " + std::to_string(results.rolls) +
        " 回ふったときの、どかし回数の確率（固定しないときは奥から詰める。列は空いた列の選び方）";
    table.header.push_back("どかし回数");
    for (Policy policy : policies)
        table.header.push_back(text(shortTitle(policy)));
    // Zero to `rolls` inclusive is rolls + 1 counts, and the index below is not checked: each
    // policy's distribution must have that many entries.
    for (int m = 0; m <= results.rolls; ++m) {
        std::vector<std::string> row{std::to_string(m) + " 回"};
        bool possible = false;
        // Header, cells and means all walk `policies` in the same order, which is what keeps each
        // number under its own title. The row is finished before it is kept or dropped, since the
        // last policy may be the only one to reach this count.
        for (Policy policy : policies) {
            const double p = results.distribution(policy).probability[static_cast<std::size_t>(m)];
            possible = possible || p > 0.0;
            row.push_back(percent(p));
        }
        if (possible) // counts no policy can reach are left out
            table.rows.push_back(std::move(row));
    }
    std::vector<std::string> means{"平均"};
    for (Policy policy : policies)
        means.push_back(fixedPoint(results.distribution(policy).mean(), 4) + " 回");
    table.rows.push_back(std::move(means));
    return table;
}

Table comparisonsReadable(const ExactResults& results) {
    Table table;
    table.title = "同じ " + std::to_string(results.rolls) +
                  " 回の目で、固定するときと固定しないとき（奥から詰める）を比べると";
    table.header = {"空いた列の選び方", "固定するときのほうが多い", "同じ",
                    "固定しないときのほうが多い"};
    for (LaneRule rule : laneRules) {
        const Comparison& c = results.comparison(rule);
        table.rows.push_back({text(shortTitle(freePolicy(rule))), percent(c.fixedMore),
                              percent(c.equal), percent(c.freeMore)});
    }
    return table;
}

Table replayReadable(const std::vector<ReplayRow>& rows) {
    Table table;
    table.title = "記録の目をたどったどかし回数（固定しないときは、列の選び方しだいの最少と最多）";
    table.header = {"回", "目", "固定する", "固定しない・最少", "固定しない・最多"};
    for (const ReplayRow& row : rows)
        table.rows.push_back({std::to_string(row.roll), std::to_string(row.face),
                              std::to_string(row.fixed), std::to_string(row.freeLeast),
                              std::to_string(row.freeMost)});
    return table;
}

Table simulationReadable(const SimulationResult& result, std::uint64_t seed) {
    Table table;
    table.title = "サイコロを " + std::to_string(result.rolls) + " 回ふるクラスを " +
                  std::to_string(result.experiments) +
                  " 回シミュレーションしたときの平均（乱数の種 " + std::to_string(seed) + "）";
    // The t interval is exact only for many classes; for a few it holds the mean less often
    // than it says (bench_interval_coverage measures how often).
    if (result.experiments < fewClasses)
        table.title += "\n" + std::string(fewClassesNote);
    table.header = {"方式", "平均", "95 % 信頼区間の下限", "95 % 信頼区間の上限"};
    for (Policy policy : policies) {
        const PolicySummary& s = result.summary(policy);
        table.rows.push_back({text(shortTitle(policy)), fixedPoint(s.mean, 4),
                              fixedPoint(s.ci95Low, 4), fixedPoint(s.ci95High, 4)});
    }
    return table;
}

namespace {

// A number as the tables write it, -?D+(.D+)?([eE][-+]?D+)?, and nothing else: "-1-1" is no
// number but a formula to a spreadsheet.
bool isNumber(std::string_view cell) {
    // `at` is the one cursor of the whole check. `digits` moves it past a run of digits and tells
    // whether there was at least one.
    std::size_t at = 0;
    auto digits = [&] {
        const std::size_t from = at;
        while (at < cell.size() && cell[at] >= '0' && cell[at] <= '9')
            ++at;
        return at > from;
    };
    if (at < cell.size() && cell[at] == '-')
        ++at;
    if (!digits())
        return false;
    // The comma operator steps over the point before asking for digits, so "1.5" passes and "1."
    // does not.
    if (at < cell.size() && cell[at] == '.' && (++at, !digits()))
        return false;
    if (at < cell.size() && (cell[at] == 'e' || cell[at] == 'E')) {
        ++at;
        if (at < cell.size() && (cell[at] == '-' || cell[at] == '+'))
            ++at;
        // An exponent needs digits after its optional sign: "1e-05" passes, "1e" and "1e-" do not.
        if (!digits())
            return false;
    }
    // Anything left over makes the cell a text: "-1-1" stops at its second minus sign.
    return at == cell.size();
}

// A cell holding a comma, a quote or a line break is quoted, its quotes doubled. A text a
// spreadsheet would take for a formula (a group's name pasted from a chat, "=HYPERLINK(…)")
// begins with an apostrophe, which makes it text there, as OWASP advises against CSV
// injection; numbers stay numbers.
std::string csvCell(const std::string& cell) {
    // Only the first character counts, and only a minus sign can also begin a number here: "-0.5"
    // is left alone, while "-1-1" becomes "'-1-1" and "+5" becomes "'+5".
    const bool formula = !cell.empty() &&
                         std::string_view("=+-@\t\r").find(cell[0]) != std::string_view::npos &&
                         !isNumber(cell);
    // The apostrophe goes in before the quoting, so that it ends up inside the quotes as the first
    // character of the cell: =A,B is written "'=A,B".
    const std::string text = formula ? "'" + cell : cell;
    if (text.find_first_of(",\"\r\n") == std::string::npos)
        return text;
    std::string quoted = "\"";
    for (char c : text) {
        if (c == '"')
            quoted += '"';
        quoted += c;
    }
    quoted += '"';
    return quoted;
}

} // namespace

// The title is not written, so the header is the first line. Each line, the last too, ends in a
// line feed.
std::string csvText(const Table& table) {
    std::string out;
    auto line = [&out](const std::vector<std::string>& cells) {
        for (std::size_t i = 0; i < cells.size(); ++i) {
            // The comma depends on the position and not on the text, so an empty cell still keeps
            // its column.
            if (i)
                out += ',';
            out += csvCell(cells[i]);
        }
        out += '\n';
    };
    line(table.header);
    for (const auto& row : table.rows)
        line(row);
    return out;
}

// Columns of a fixed-width display, not bytes or characters: "40 回" is three narrow characters and
// a wide one, 5 columns from 6 bytes.
int displayWidth(std::string_view utf8) {
    int width = 0;
    for (std::size_t i = 0; i < utf8.size();) {
        const auto lead = static_cast<unsigned char>(utf8[i]);
        // The lead byte alone gives the length of a character, and its remaining bytes are skipped
        // unread, so the text must be valid UTF-8.
        const std::size_t length = lead < 0x80 ? 1 : lead < 0xE0 ? 2 : lead < 0xF0 ? 3 : 4;
        // Kana, kanji and full-width forms take three bytes or more in UTF-8; the few
        // two-byte characters used here (none so far) are narrow.
        width += length >= 3 ? 2 : 1;
        i += length;
    }
    return width;
}

std::string readableText(const Table& table) {
    // One width for each header cell; a row may be shorter than the header but must not be longer,
    // or `measure` would write past the end.
    std::vector<int> widths(table.header.size(), 0);
    auto measure = [&widths](const std::vector<std::string>& cells) {
        for (std::size_t i = 0; i < cells.size(); ++i)
            widths[i] = std::max(widths[i], displayWidth(cells[i]));
    };
    // Header and rows are all measured before the first line is written, so no cell is wider than
    // its column and the padding below cannot go negative.
    measure(table.header);
    for (const auto& row : table.rows)
        measure(row);

    std::string out = table.title.empty() ? "" : table.title + "\n";
    auto line = [&](const std::vector<std::string>& cells) {
        std::string text;
        for (std::size_t i = 0; i < cells.size(); ++i) {
            // The padding is counted in display columns, because padding to a byte length would
            // push lines with Japanese text out of step.
            const std::string pad(static_cast<std::size_t>(widths[i] - displayWidth(cells[i])),
                                  ' ');
            // The first column reads left to right, numbers line up on the right.
            text += i == 0 ? cells[i] + pad : "  " + pad + cells[i];
        }
        // Padding can end a line when the only cell is the first one or when the last cells are
        // empty.
        while (!text.empty() && text.back() == ' ')
            text.pop_back();
        out += text + '\n';
    };
    line(table.header);
    for (const auto& row : table.rows)
        line(row);
    return out;
}

} // namespace theory
