// SPDX-FileCopyrightText: 2026 The parking-experiment authors
// SPDX-License-Identifier: MIT
// The companion page's program: the same theory library as the desktop companion, handed to
// the page's script as a few functions that return plain objects. The page runs it twice,
// once in the page for the exact figures and once in a worker for the simulation, so that
// simulating never holds up the page.
#include "theory/class_groups.h"
#include "theory/exact.h"
#include "theory/monte_carlo.h"
#include "theory/replay.h"
#include "theory/saved_tables.h"
#include "theory/tables.h"

#include <emscripten/bind.h>
#include <emscripten/val.h>

#include <algorithm>
#include <optional>
#include <string>
#include <vector>

using emscripten::val;

namespace {

template <class Number> val array(const std::vector<Number>& values) {
    val out = val::array();
    for (const Number& value : values)
        out.call<void>("push", static_cast<double>(value));
    return out;
}

int clampedRolls(int rolls) { return std::clamp(rolls, theory::minRolls, theory::maxRolls); }

// The exact results for the number of rolls last asked for: the figures, the class's marks
// and the CSV all ask for the same rolls many times over.
const theory::ExactResults& exactFor(int rolls) {
    static std::optional<theory::ExactResults> results;
    rolls = clampedRolls(rolls);
    if (!results || results->rolls != rolls)
        results = theory::exactResults(rolls);
    return *results;
}

// {rolls, policies: [{name, probability, mean}] in the tables' order, comparisons:
// [{name, fixedMore, equal, freeMore}] by lane rule}.
val exactFigures(int rolls) {
    const theory::ExactResults& results = exactFor(rolls);
    val policies = val::array();
    for (theory::Policy policy : theory::policies) {
        const theory::Distribution& d = results.distribution(policy);
        val entry = val::object();
        entry.set("name", std::string(theory::policyName(policy)));
        entry.set("probability", array(d.probability));
        entry.set("mean", d.mean());
        policies.call<void>("push", entry);
    }
    val comparisons = val::array();
    for (theory::LaneRule rule : theory::laneRules) {
        const theory::Comparison& c = results.comparison(rule);
        val entry = val::object();
        entry.set("name", std::string(theory::policyName(theory::freePolicy(rule))));
        entry.set("fixedMore", c.fixedMore);
        entry.set("equal", c.equal);
        entry.set("freeMore", c.freeMore);
        comparisons.call<void>("push", entry);
    }
    val out = val::object();
    out.set("rolls", results.rolls);
    out.set("policies", policies);
    out.set("comparisons", comparisons);
    return out;
}

// The chance of at most `moves` moves under the policy (its index in the tables' order).
double atMost(int rolls, int policy, int moves) {
    const theory::ExactResults& results = exactFor(rolls);
    const auto index = static_cast<std::size_t>(policy);
    if (index >= theory::policies.size())
        return 0.0;
    return results.distributions[index].atMost(moves);
}

std::optional<std::vector<int>> recordFaces(const std::string& text, std::string& error) {
    auto faces = theory::parseFaces(text, error);
    if (faces && faces->size() > static_cast<std::size_t>(theory::maxRolls)) {
        error = "サイコロの目は 200 個までです（" + std::to_string(faces->size()) + " 個）。";
        return std::nullopt;
    }
    return faces;
}

// {error, rows: [[roll, face, fixed, freeLeast, freeMost]]}; an empty text is no record.
val replayRecord(const std::string& text) {
    val out = val::object();
    val rows = val::array();
    std::string error;
    if (text.find_first_not_of(" \t\r\n") != std::string::npos) {
        if (const auto faces = recordFaces(text, error))
            for (const theory::ReplayRow& r : theory::replay(*faces))
                rows.call<void>("push",
                                array(std::vector<int>{r.roll, r.face, r.fixed, r.freeLeast,
                                                       r.freeMost}));
    }
    out.set("error", error);
    out.set("rows", rows);
    return out;
}

// A simulation as the worker handed it to the page, read back: every number crosses as a
// double, which holds the integers and the figures exactly.
theory::SimulationResult simulationOf(const val& simulated) {
    theory::SimulationResult result;
    result.rolls = simulated["rolls"].as<int>();
    result.experiments = static_cast<std::int64_t>(simulated["experiments"].as<double>());
    result.seed = static_cast<std::uint64_t>(simulated["seed"].as<double>());
    const val summaries = simulated["summaries"];
    for (std::size_t p = 0; p < result.summaries.size(); ++p) {
        const val s = summaries[p];
        theory::PolicySummary& summary = result.summaries[p];
        summary.mean = s["mean"].as<double>();
        summary.ci95Low = s["ci95Low"].as<double>();
        summary.ci95High = s["ci95High"].as<double>();
        const val histogram = s["histogram"];
        const int length = histogram["length"].as<int>();
        for (int m = 0; m < length; ++m)
            summary.histogram.push_back(static_cast<std::int64_t>(histogram[m].as<double>()));
    }
    return result;
}

// Every table in one file, as the desktop companion saves them: the settings, the
// distributions, the comparison, then the replay, the simulation and the groups where there
// are any. `simulated` is the worker's result for these rolls, or null.
std::string tablesCsv(int rolls, const std::string& facesText, const val& simulated,
                      const std::string& groupLines) {
    const theory::ExactResults& results = exactFor(rolls);
    theory::SavedTables saved{&results};
    std::vector<theory::ReplayRow> replayRows;
    std::string error;
    if (facesText.find_first_not_of(" \t\r\n") != std::string::npos)
        if (const auto faces = recordFaces(facesText, error))
            replayRows = theory::replay(*faces);
    saved.replay = &replayRows;
    std::optional<theory::SimulationResult> simulation;
    if (!simulated.isNull() && !simulated.isUndefined() &&
        simulated["rolls"].as<int>() == results.rolls)
        simulation = simulationOf(simulated);
    saved.simulation = simulation ? &*simulation : nullptr;
    const theory::PastedGroups pasted = theory::parseGroups(groupLines, results.rolls);
    saved.groups = &pasted.groups;
    return theory::savedTablesCsv(saved);
}

// The groups of a class, one pasted line each: {groups: [{line, name, fixed, freeLeast,
// freeMost, record}], errors: [message], summary: {...} (also with no groups: the exact
// side), csv}. `rule` is the lane rule shown, 0 for `left`.
val classGroups(const std::string& text, int rolls, int rule) {
    const theory::ExactResults& results = exactFor(rolls);
    const theory::PastedGroups pasted = theory::parseGroups(text, results.rolls);
    val groups = val::array();
    for (const theory::GroupResult& g : pasted.groups) {
        val entry = val::object();
        entry.set("line", g.line);
        entry.set("name", g.name);
        entry.set("fixed", g.fixed);
        entry.set("freeLeast", g.freeLeast);
        entry.set("freeMost", g.freeMost);
        entry.set("record", !g.faces.empty());
        groups.call<void>("push", entry);
    }
    val errors = val::array();
    for (const theory::GroupLineError& e : pasted.errors)
        errors.call<void>("push", e.message);
    const auto ruleIndex = static_cast<std::size_t>(
        std::clamp(rule, 0, static_cast<int>(theory::laneRules.size()) - 1));
    const theory::ClassSummary c =
        theory::summarizeClass(pasted.groups, results, theory::laneRules[ruleIndex]);
    val summary = val::object();
    summary.set("groups", c.groups);
    summary.set("fixedMean", c.fixedMean);
    summary.set("freeMeanLeast", c.freeMeanLeast);
    summary.set("freeMeanMost", c.freeMeanMost);
    summary.set("fixedMore", c.fixedMore);
    summary.set("equal", c.equal);
    summary.set("freeMore", c.freeMore);
    summary.set("undecided", c.undecided);
    summary.set("exactFixedMean", c.exactFixedMean);
    summary.set("exactFreeMean", c.exactFreeMean);
    summary.set("exactFixedMore", c.exact.fixedMore);
    summary.set("exactEqual", c.exact.equal);
    summary.set("exactFreeMore", c.exact.freeMore);
    val out = val::object();
    out.set("groups", groups);
    out.set("errors", errors);
    out.set("summary", summary);
    out.set("csv", theory::csvText(theory::groupsCsv(pasted.groups, results.rolls)));
    return out;
}

// Runs in the worker. `progress` is called with the classes done after each block.
// {experiments, summaries: [{mean, ci95Low, ci95High, histogram}], csv}.
val simulateClasses(int rolls, double experiments, double seed, val progress) {
    theory::SimulationRequest request;
    request.rolls = clampedRolls(rolls);
    request.experiments = std::clamp<std::int64_t>(static_cast<std::int64_t>(experiments), 2,
                                                   theory::maxExperiments);
    request.seed = static_cast<std::uint64_t>(seed);
    request.threads = 1;
    theory::SimulationProgress watch;
    watch.blockDone = [&progress](std::int64_t done) {
        progress(static_cast<double>(done));
    };
    const theory::SimulationResult result = theory::simulate(request, &watch);
    val summaries = val::array();
    for (const theory::PolicySummary& s : result.summaries) {
        val entry = val::object();
        entry.set("mean", s.mean);
        entry.set("ci95Low", s.ci95Low);
        entry.set("ci95High", s.ci95High);
        entry.set("histogram", array(s.histogram));
        summaries.call<void>("push", entry);
    }
    val out = val::object();
    out.set("rolls", result.rolls);
    out.set("experiments", static_cast<double>(result.experiments));
    out.set("seed", seed);
    out.set("summaries", summaries);
    return out;
}

} // namespace

EMSCRIPTEN_BINDINGS(companion) {
    emscripten::function("exactFigures", &exactFigures);
    emscripten::function("atMost", &atMost);
    emscripten::function("replayRecord", &replayRecord);
    emscripten::function("tablesCsv", &tablesCsv);
    emscripten::function("simulateClasses", &simulateClasses);
    emscripten::function("classGroups", &classGroups);
}
