// SPDX-FileCopyrightText: 2026 The parking-experiment authors
// SPDX-License-Identifier: MIT
#pragma once

#include "theory/class_groups.h"
#include "theory/exact.h"
#include "theory/monte_carlo.h"
#include "theory/replay.h"
#include "ui/companion/class_count.h"
#include "ui/companion/companion_view.h"

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace companion {

// A record longer than the longest experiment the companion works out is refused.
inline constexpr int maxRecordedFaces = theory::maxRolls;
inline constexpr std::int64_t simulatedClasses = 10000;

// Everything the companion knows: what the teacher set and entered, and the results worked
// out from it. Only Companion changes it.
struct CompanionState {
    int rolls = 40;
    theory::LaneRule laneRule = theory::LaneRule::Left;
    // As entered, so that fewer rolls never change them: a count beyond the rolls is shown
    // as out of range until the rolls are raised again.
    std::string fixedCountText;
    std::string freeCountText;
    std::string facesText;
    std::string groupsText;
    std::string groupName; // of the class whose counts these are, when a link named it

    // The figures for the rolls last worked out (none at first, rolls 0). They lag `rolls`
    // while the next are worked out; every view shows the rolls of `exact`.
    theory::ExactResults exact;
    int workingOut = 0; // the rolls asked for and not yet answered, or 0
    std::vector<int> faces;
    std::string facesError;
    std::vector<theory::ReplayRow> replay;
    theory::PastedGroups groups; // read for the rolls of `exact`
    theory::ClassSummary groupSummary;

    struct Simulation {
        bool running = false;
        std::int64_t done = 0;
        bool cancelled = false; // the last run was cancelled
        std::optional<theory::SimulationResult> result;
        std::uint64_t seed = 0;        // of `result`
        std::uint64_t runningSeed = 0; // of the run under way
        std::uint64_t nextSeed = 1;    // each run its own, so a second run is a new sample
    } simulation;

    int shownRolls() const { return exact.rolls > 0 ? exact.rolls : rolls; }
    theory::Policy freePolicy() const { return theory::freePolicy(laneRule); }
    ClassCount fixedCount() const { return readClassCount(fixedCountText, shownRolls()); }
    ClassCount freeCount() const { return readClassCount(freeCountText, shownRolls()); }
    // The simulation's result when it is for the rolls shown.
    const theory::SimulationResult* currentSimulation() const;
};

// The companion between the theory and a front end: each call is one thing the teacher did
// or one piece of work that came back, and is answered with every view anew.
class Companion {
public:
    explicit Companion(CompanionView& view);

    // Asks for the first figures and shows every view.
    void start();

    void setRolls(int rolls); // brought within 1 to 200
    void setLaneRule(int index);
    void setFixedCount(std::string text);
    void setFreeCount(std::string text);
    void setFacesText(std::string utf8);
    void setGroupsText(std::string utf8);
    // The address's fragment the experiment's link carries, "faces=3,5,1&rolls=3&fixed=1&…",
    // with or without its '#'; the fields it gives are shown in their boxes.
    void openLink(std::string_view fragment);
    void simulate();
    void cancelSimulation();

    void exactWorkedOut(theory::ExactResults results);
    void simulationProgressed(std::int64_t experimentsDone);
    void simulationFinished(const theory::SimulationResult& result);

    // What the save buttons write.
    std::string tablesCsv() const;
    std::string groupsCsv() const;

    const CompanionState& state() const { return state_; }

private:
    void askForExact();
    void readGroups();
    void showAll();

    CompanionView& view_;
    CompanionState state_;
    SimulationView::Focus focus_ = SimulationView::Focus::Stay;
};

} // namespace companion
