// SPDX-FileCopyrightText: 2026 The parking-experiment authors
// SPDX-License-Identifier: MIT
#pragma once

#include "theory/exact.h"
#include "ui/companion/companion.h"

#include <cstdint>
#include <optional>
#include <vector>

// A companion view that keeps the last of every view it was shown and the work it was asked
// for, and does that work only when the test says so, as a front end's thread would.
class RecordingCompanionView final : public companion::CompanionView {
public:
    companion::SettingsView settings;
    std::optional<companion::EntriesView> entries;
    companion::ChartsView charts;
    companion::ReplayView replay;
    companion::ComparisonView comparison;
    companion::GroupsView groups;
    companion::SimulationView simulation;
    std::vector<int> exactAsked;                 // the rolls, in the order asked
    std::vector<theory::SimulationRequest> runs; // every run started
    int stops = 0;
    int chartsShown = 0;

    void showSettings(const companion::SettingsView& v) override { settings = v; }
    void showEntries(const companion::EntriesView& v) override { entries = v; }
    void showCharts(const companion::ChartsView& v) override {
        charts = v;
        ++chartsShown;
    }
    void showReplay(const companion::ReplayView& v) override { replay = v; }
    void showComparison(const companion::ComparisonView& v) override { comparison = v; }
    void showGroups(const companion::GroupsView& v) override { groups = v; }
    void showSimulation(const companion::SimulationView& v) override { simulation = v; }
    void workOutExact(int rolls) override { exactAsked.push_back(rolls); }
    void startSimulation(const theory::SimulationRequest& request) override {
        runs.push_back(request);
    }
    void stopSimulation() override { ++stops; }

    // Answers the last request for exact figures, as the thread that works them out would.
    void answerExact(companion::Companion& companion) {
        companion.exactWorkedOut(theory::exactResults(exactAsked.back(), 1));
    }
};
