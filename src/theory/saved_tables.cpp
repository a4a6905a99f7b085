// SPDX-FileCopyrightText: 2026 The parking-experiment authors
// SPDX-License-Identifier: MIT
#include "theory/saved_tables.h"

#include <cassert>

namespace theory {

namespace {

// Joins the settings and the result tables that have data into one CSV text, in a fixed order. A
// simulation counts only if it is present, was not cancelled and ran at least one experiment; the
// seed cell and the simulation table share that test.
bool simulated(const SimulationResult* simulation) {
    return simulation && !simulation->cancelled && simulation->experiments > 0;
}

} // namespace

Table settingsCsv(int rolls, const SimulationResult* simulation) {
    return {{},
            {"rolls", "seed"},
            {{std::to_string(rolls), simulated(simulation) ? std::to_string(simulation->seed) : ""}}};
}

std::string savedTablesCsv(const SavedTables& saved) {
    // Only the exact results are required: their roll count fills the settings row and is passed
    // on to groupsCsv.
    assert(saved.exact);
    const ExactResults& exact = *saved.exact;
    std::string text = csvText(settingsCsv(exact.rolls, saved.simulation));
    auto append = [&text](const Table& table) {
        text += '\n';
        text += csvText(table);
    };
    append(distributionsCsv(exact));
    append(comparisonsCsv(exact));
    if (saved.replay && !saved.replay->empty())
        append(replayCsv(*saved.replay));
    if (simulated(saved.simulation))
        append(simulationCsv(*saved.simulation));
    if (saved.groups && !saved.groups->empty())
        append(groupsCsv(*saved.groups, exact.rolls));
    return text;
}

} // namespace theory
