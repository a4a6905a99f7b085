// SPDX-FileCopyrightText: 2026 The parking-experiment authors
// SPDX-License-Identifier: MIT
#pragma once

#include "theory/class_groups.h"
#include "theory/exact.h"
#include "theory/monte_carlo.h"
#include "theory/replay.h"
#include "ui/theory_window/faces_field.h"

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

// Everything the companion's window shows, in one place: what the teacher set and entered,
// and the results worked out from it. The window changes it only through the operations
// below, each called with what a control reported, and then draws every view from it; no
// view's contents are read back.
struct CompanionState {
    // The settings
    int rolls = 40;
    theory::LaneRule laneRule = theory::LaneRule::Left;

    // What the class brought: its two counts (none until entered) and its record
    std::optional<int> fixedCount;
    std::optional<int> freeCount;
    std::string facesText;
    // and the results of the class's groups, pasted one line each
    std::string groupsText;

    // The results. `exact` is worked out after a short pause in typing the number of rolls,
    // so it can lag `rolls` for a moment; the views show the rolls of `exact`.
    theory::ExactResults exact;
    FacesReading faces;
    std::vector<theory::ReplayRow> replay;
    // The groups are read for the rolls of `exact` and pooled for the lane rule shown.
    theory::PastedGroups groups;
    theory::ClassSummary groupSummary;

    struct Simulation {
        bool running = false;
        int percent = 0;
        bool cancelled = false; // the last run was cancelled
        std::optional<theory::SimulationResult> result;
        std::uint64_t seed = 0;        // of `result`
        std::uint64_t runningSeed = 0; // of the run under way
        std::uint64_t nextSeed = 1;    // each run its own, so a second run is a new sample
    } simulation;

    theory::Policy freePolicy() const { return theory::freePolicy(laneRule); }
    // The simulation's result when it is for the rolls shown.
    const theory::SimulationResult* currentSimulation() const;
};

void setRolls(CompanionState& state, int rolls);
// Works the exact results out for `rolls` if they are not yet, and brings the class's counts
// within them; true when it did.
bool catchUpExact(CompanionState& state);
void setLaneRule(CompanionState& state, theory::LaneRule rule);
// A count below 0 means none entered; it is at most the rolls of `exact`.
void setFixedCount(CompanionState& state, int moves);
void setFreeCount(CompanionState& state, int moves);
void setFacesText(CompanionState& state, std::string utf8);
void setGroupsText(CompanionState& state, std::string utf8);

// The request for the next run; marks the state as running.
theory::SimulationRequest startSimulation(CompanionState& state, std::int64_t experiments);
void simulationProgressed(CompanionState& state, int percent);
void simulationFinished(CompanionState& state, const theory::SimulationResult& result);
