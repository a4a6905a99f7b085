// SPDX-FileCopyrightText: 2026 The parking-experiment authors
// SPDX-License-Identifier: MIT
#include "ui/theory_window/companion_state.h"

#include <algorithm>

namespace {

// Keeps the companion's inputs and the results worked out from them in step. A setter brings what
// depends on its input up to date at once, except setRolls, which leaves the exact results, the
// counts and the groups to catchUpExact. A simulation runs from startSimulation through
// simulationProgressed to simulationFinished.
std::optional<int> countOrNone(int moves, int rolls) {
    if (moves < 0)
        return std::nullopt;
    return std::min(moves, rolls);
}

void readGroups(CompanionState& state) {
    // The parsed groups come first, since the summary pools them; both read `exact`, so
    // catchUpExact replaces that before calling here.
    state.groups = theory::parseGroups(state.groupsText, state.exact.rolls);
    state.groupSummary = theory::summarizeClass(state.groups.groups, state.exact, state.laneRule);
}

} // namespace

const theory::SimulationResult* CompanionState::currentSimulation() const {
    // A result for other rolls is kept but not handed out, so it shows again once `exact` returns
    // to its rolls. The pointer leads into the state itself.
    return simulation.result && simulation.result->rolls == exact.rolls ? &*simulation.result
                                                                        : nullptr;
}

void setRolls(CompanionState& state, int rolls) {
    state.rolls = std::clamp(rolls, theory::minRolls, theory::maxRolls);
}

bool catchUpExact(CompanionState& state) {
    if (state.exact.rolls == state.rolls)
        return false;
    state.exact = theory::exactResults(state.rolls);
    // No class counts more moves than it rolled. Only now, not at every key: typing 12 over
    // 40 passes through 1, which would bring a count of 16 down to 1 for good.
    for (std::optional<int>* count : {&state.fixedCount, &state.freeCount})
        if (*count)
            **count = std::min(**count, state.rolls);
    readGroups(state); // a count or a record is read against the number of rolls
    return true;
}

void setLaneRule(CompanionState& state, theory::LaneRule rule) {
    state.laneRule = rule;
    // The rule changes only the pooling, so the pasted text is not parsed again.
    state.groupSummary = theory::summarizeClass(state.groups.groups, state.exact, state.laneRule);
}

void setFixedCount(CompanionState& state, int moves) {
    state.fixedCount = countOrNone(moves, state.exact.rolls);
}

void setFreeCount(CompanionState& state, int moves) {
    state.freeCount = countOrNone(moves, state.exact.rolls);
}

void setFacesText(CompanionState& state, std::string utf8) {
    state.facesText = std::move(utf8);
    state.faces = readFaces(state.facesText);
    state.replay = theory::replay(state.faces.faces);
}

void setGroupsText(CompanionState& state, std::string utf8) {
    state.groupsText = std::move(utf8);
    readGroups(state);
}

theory::SimulationRequest startSimulation(CompanionState& state, std::int64_t experiments) {
    CompanionState::Simulation& s = state.simulation;
    s.running = true;
    s.percent = 0;
    s.cancelled = false;
    // The first run takes 1, the next 2; a cancelled run uses up its number too.
    s.runningSeed = s.nextSeed++;
    // The rolls of `exact`, not the ones being typed, so that the result matches what
    // currentSimulation compares it with.
    return {state.exact.rolls, experiments, s.runningSeed, 0};
}

void simulationProgressed(CompanionState& state, int percent) {
    state.simulation.percent = percent;
}

void simulationFinished(CompanionState& state, const theory::SimulationResult& result) {
    CompanionState::Simulation& s = state.simulation;
    s.running = false;
    s.cancelled = result.cancelled;
    s.percent = result.cancelled ? 0 : 100;
    // A cancelled run leaves the former result and its seed in place, still a matching pair.
    if (!result.cancelled) {
        s.result = result;
        s.seed = s.runningSeed;
    }
}
