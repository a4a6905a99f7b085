// SPDX-FileCopyrightText: 2026 The parking-experiment authors
// SPDX-License-Identifier: MIT
#include "ui/companion/chart_views.h"

#include "ui/companion/companion.h"
#include "ui/companion/number_text.h"
#include "ui/shared/companion_texts.h"

#include <algorithm>
#include <cmath>

namespace companion {

namespace texts = companion_texts;
using theory::Policy;

namespace {

// Counts rarer than this are left off the axis; the tables still show them.
constexpr double visibleChance = 1e-4;
// Twenty groups stacked fill the height of a chart.
constexpr double groupsInHeight = 20.0;

// The axes that both charts share, so that equal heights mean equal chances in either: moves from
// 0 to lastMoves, percent from 0 to top, with a grid line every `step` percent.
struct Scale {
    int lastMoves = 5;
    double top = 1.0;
    double step = 1.0;
};

// Every count that is not vanishingly rare in either chart, and every count the class and its
// groups brought; up to the taller distribution of the two, with room above it.
Scale sharedScale(const CompanionState& state) {
    const theory::ExactResults& exact = state.exact;
    int lastMoves = 0;
    // In percent, starting at 1 so that the axis keeps some height even if each single chance is
    // tiny.
    double highest = 1.0;
    for (Policy policy : {Policy::Fixed, state.freePolicy()}) {
        const std::vector<double>& p = exact.distribution(policy).probability;
        for (std::size_t m = 0; m < p.size(); ++m) {
            if (p[m] >= visibleChance)
                lastMoves = std::max(lastMoves, static_cast<int>(m));
            highest = std::max(highest, 100.0 * p[m]);
        }
    }
    for (const ClassCount& count : {state.fixedCount(), state.freeCount()})
        if (count.inRange())
            lastMoves = std::max(lastMoves, count.moves);
    // freeMost is the upper end of a group's range, so the range's lower end needs no look of its
    // own.
    for (const theory::GroupResult& g : state.groups.groups)
        lastMoves = std::max({lastMoves, g.fixed, g.freeMost});
    Scale scale;
    // Leaves one more count to the right of the largest, and shows at least 0 to 5.
    scale.lastMoves = std::max(lastMoves + 1, 5);
    // A highest bar of 18 percent becomes 20.7. Steps 1 and 2 would need more than six lines, step
    // 5 needs 4.14, so the top is 5 steps up, at 25 percent.
    highest *= 1.15;
    // Grid lines every 1, 2, 5, 10 … percent, at most six of them.
    scale.step = 25.0;
    for (double candidate : {1.0, 2.0, 5.0, 10.0, 20.0, 25.0})
        if (highest / candidate <= 6.0) {
            scale.step = candidate;
            break;
        }
    scale.top = std::ceil(highest / scale.step) * scale.step;
    return scale;
}

// The sentence on the class's own count that ends a chart's mark. Only a count in range is looked
// up in the distribution; the other kinds prompt for one or pass on the text that could not be
// used.
std::string countText(const ClassCount& count, const theory::Distribution& distribution,
                      int rolls) {
    switch (count.kind) {
    case ClassCount::Kind::None: return std::string(texts::enterCount);
    case ClassCount::Kind::InRange:
        return texts::atMost(count.moves, percent2(distribution.atMost(count.moves))) + "。";
    case ClassCount::Kind::OutOfRange: return texts::countOutOfRange(count.text, rolls);
    case ClassCount::Kind::Unreadable: return texts::countUnreadable(count.text);
    }
    return {};
}

// Fills one chart from the state: the exact distribution first, then the simulation and the groups
// where there are some. `fixed` selects the policy and, with it, which count, group values and
// means are read. The scale comes from outside, as it has to be the same for both charts.
ChartView chartView(const CompanionState& state, bool fixed, const Scale& scale) {
    const theory::ExactResults& exact = state.exact;
    const Policy policy = fixed ? Policy::Fixed : state.freePolicy();
    const theory::Distribution& distribution = exact.distribution(policy);
    const ClassCount count = fixed ? state.fixedCount() : state.freeCount();
    const theory::SimulationResult* simulated = state.currentSimulation();
    const std::vector<theory::GroupResult>& groups = state.groups.groups;

    ChartView v;
    v.name = texts::chartName(fixed);
    v.title = texts::chartTitle(fixed, theory::laneRuleTitle(state.laneRule), exact.rolls);
    v.movesAxis = texts::movesAxis;
    v.shareAxis = texts::shareAxis;
    v.lastMoves = scale.lastMoves;
    v.top = scale.top;
    // Keeps the labels apart: an axis to 60 has 13 of them, one to 61 has 7.
    const int tick = scale.lastMoves > 60 ? 10 : 5;
    for (int m = 0; m <= scale.lastMoves; m += tick)
        v.movesTicks.push_back({static_cast<double>(m), std::to_string(m)});
    // The small slack keeps rounding in k * step from losing the line at the very top.
    for (int k = 0; k * scale.step <= scale.top + 1e-9; ++k)
        v.shareTicks.push_back(
            {k * scale.step, std::to_string(static_cast<long long>(std::lround(k * scale.step)))});
    const std::vector<double>& p = distribution.probability;
    for (double chance : p)
        v.bars.push_back(100.0 * chance);
    v.mean = distribution.mean();
    if (count.inRange())
        v.classCount = count.moves;

    const std::string policyTitle =
        fixed ? std::string(texts::fixedName) : freeTitle(state.laneRule);
    v.mark =
        texts::meanOf(policyTitle, moves(v.mean)) + countText(count, distribution, exact.rolls);
    v.description = texts::rollsOfChart(exact.rolls) + v.mark;

    if (simulated) {
        const theory::PolicySummary& s = simulated->summary(policy);
        // Only counts that did occur get a dot, so there is no row of dots at zero, and those past
        // the axis are left out.
        for (std::size_t m = 0; m < s.histogram.size(); ++m)
            if (s.histogram[m] > 0 && static_cast<int>(m) <= scale.lastMoves)
                v.simulated.push_back(
                    {static_cast<double>(m), 100.0 * static_cast<double>(s.histogram[m]) /
                                                 static_cast<double>(simulated->experiments)});
        v.description += texts::simulatedMean(grouped(simulated->experiments), moves(s.mean));
    }

    // Under the fixed policy a group has one result, a span of a single count; otherwise it covers
    // the range from its least to its most moves.
    std::vector<Span> spans;
    for (const theory::GroupResult& g : groups)
        spans.push_back(fixed ? Span{g.fixed, g.fixed} : Span{g.freeLeast, g.freeMost});
    const std::vector<int> levels = stackLevels(spans);
    // The half puts a mark in the middle of its level: with the top at 25 percent a level is 1.25
    // high, so level 0 lies at 0.625 and level 1 at 1.875.
    for (std::size_t i = 0; i < spans.size(); ++i)
        v.groups.push_back(
            {spans[i].least, spans[i].most, (levels[i] + 0.5) * scale.top / groupsInHeight});
    if (!groups.empty()) {
        const theory::ClassSummary& c = state.groupSummary;
        // The fixed policy has a single mean, so both ends of the range are the same.
        v.groupMeanLeast = fixed ? c.fixedMean : c.freeMeanLeast;
        v.groupMeanMost = fixed ? c.fixedMean : c.freeMeanMost;
        v.description +=
            texts::groupsMean(c.groups, movesRange(*v.groupMeanLeast, *v.groupMeanMost));
    }

    v.tableName = texts::chartTableName(fixed);
    v.tableHeadings = {std::string(texts::tableMoves), std::string(texts::tableExact)};
    if (simulated)
        v.tableHeadings.emplace_back(texts::tableSimulated);
    if (!groups.empty())
        v.tableHeadings.emplace_back(texts::tableGroups);
    // The axis can reach past the last count of the distribution, hence the second bound before p
    // is indexed.
    for (int m = 0; m <= scale.lastMoves && m < static_cast<int>(p.size()); ++m) {
        std::vector<std::string> row{std::to_string(m) + " " + std::string(texts::movesUnit),
                                     percent4(p[static_cast<std::size_t>(m)])};
        if (simulated) {
            const std::vector<std::int64_t>& h = simulated->summary(policy).histogram;
            // The histogram may be shorter than the distribution; a count beyond its end did not
            // occur.
            const std::int64_t n =
                static_cast<std::size_t>(m) < h.size() ? h[static_cast<std::size_t>(m)] : 0;
            row.push_back(
                percent4(static_cast<double>(n) / static_cast<double>(simulated->experiments)));
        }
        // Counts the groups whose result is exactly m; a group with a range of several counts is
        // in no row.
        if (!groups.empty())
            row.push_back(std::to_string(std::count_if(
                spans.begin(), spans.end(), [m](Span s) { return s.least == m && s.most == m; })));
        v.tableRows.push_back(std::move(row));
    }
    v.tableRows.push_back({std::string(texts::tableMean), moves(v.mean)});
    return v;
}

} // namespace

std::string freeTitle(theory::LaneRule rule) {
    return std::string(texts::freeName) + "（" + std::string(theory::laneRuleTitle(rule)) + "）";
}

// Gives each span, in order, the lowest level above the earlier spans it overlaps. height[m] is
// the first level still free at count m; a span takes the highest of these over its width and
// raises them all to one above it. Spans 2-2, 2-4 and 3-3 get levels 0, 1 and 2, the last because
// 2-4 covers count 3 already. Needs 0 <= least <= most, as the range searched must not be empty.
std::vector<int> stackLevels(const std::vector<Span>& spans) {
    std::vector<int> levels, height;
    for (const Span& s : spans) {
        if (height.size() <= static_cast<std::size_t>(s.most))
            height.resize(static_cast<std::size_t>(s.most) + 1, 0);
        // Taken after the resize, which can move the elements and leave earlier iterators invalid.
        const auto first = height.begin() + s.least, last = height.begin() + s.most + 1;
        const int level = *std::max_element(first, last);
        std::fill(first, last, level + 1);
        levels.push_back(level);
    }
    return levels;
}

ChartsView chartsView(const CompanionState& state) {
    ChartsView view;
    if (state.exact.rolls == 0) { // named before their first figures come
        view.fixed.name = texts::chartName(true);
        view.free.name = texts::chartName(false);
        return view;
    }
    // Worked out once from both policies, before either chart is built.
    const Scale scale = sharedScale(state);
    view.fixed = chartView(state, true, scale);
    view.free = chartView(state, false, scale);
    using Shape = LegendEntry::Shape;
    view.legend = {{Shape::Bar, Palette::bar, std::string(texts::legendExact)},
                   {Shape::Line, Palette::mean, std::string(texts::legendMean)}};
    // From here on an entry is added only if its data is there, so the legend does not explain
    // marks that neither chart has.
    if (view.fixed.classCount || view.free.classCount)
        view.legend.push_back(
            {Shape::Dashes, Palette::classCount, std::string(texts::legendClass)});
    if (state.currentSimulation())
        view.legend.push_back(
            {Shape::Dot, Palette::simulated, std::string(texts::legendSimulated)});
    if (!state.groups.groups.empty())
        view.legend.push_back({Shape::Square, Palette::group, std::string(texts::legendGroups)});
    // The same names as one line of text, joined by the Japanese comma.
    for (const LegendEntry& e : view.legend)
        view.legendText += (view.legendText.empty() ? "" : "、") + e.name;
    return view;
}

} // namespace companion
