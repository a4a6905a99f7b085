// SPDX-FileCopyrightText: 2026 The parking-experiment authors
// SPDX-License-Identifier: MIT
// Writes the texts of the companion page's own markup, as a JSON object from the template's
// marker to the text, so that they come from the shared table like every text the companion
// layer composes; and the exact figures for the rolls the page opens at, as the workers
// would send them, so that its first charts need no arithmetic at all; and every view the
// companion shows once those figures have come, as its program hands them to the page's
// script, so that the page draws them before its program has even started.
// Usage: write_companion_texts <output file>
#include "theory/exact.h"
#include "ui/companion/companion.h"
#include "ui/companion/number_text.h"
#include "ui/shared/companion_texts.h"
#include "ui/shared/texts.h"
#include "web/companion_page_view.h"
#include "web/json_string.h"

#include <cstdio>
#include <fstream>
#include <iostream>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

namespace {

// {rolls, distributions, comparisons} as the page's workers send them, every number with
// the 17 digits that bring the same double back.
std::string startFigures(int rolls) {
    const theory::ExactResults results = theory::exactResults(rolls, 1);
    auto number = [](double x) {
        char text[32];
        std::snprintf(text, sizeof text, "%.17g", x);
        return std::string(text);
    };
    auto list = [&](const std::vector<double>& values) {
        std::string out = "[";
        for (std::size_t i = 0; i < values.size(); ++i)
            out += (i ? "," : "") + number(values[i]);
        return out + "]";
    };
    std::string out = "{\"rolls\":" + std::to_string(results.rolls) + ",\"distributions\":[";
    for (std::size_t p = 0; p < results.distributions.size(); ++p)
        out += (p ? "," : "") + list(results.distributions[p].probability);
    out += "],\"comparisons\":[";
    for (std::size_t r = 0; r < results.comparisons.size(); ++r) {
        const theory::Comparison& c = results.comparisons[r];
        out += (r ? "," : "") + list({c.fixedMore, c.equal, c.freeMore});
    }
    return out + "]}";
}

// The companion's views at start, each kept as last shown: {method: view}, in the order they
// were first shown.
class StartViews final : public PageView {
public:
    emscripten::val shown = emscripten::val::object();
    int askedRolls = 0;
    void workOutExact(int rolls) override { askedRolls = rolls; }
    void startSimulation(const theory::SimulationRequest&) override {}
    void stopSimulation() override {}

protected:
    void send(const char* method, const emscripten::val& view) override { shown.set(method, view); }
};

std::string startViews() {
    StartViews views;
    companion::Companion companion(views);
    companion.start();
    companion.exactWorkedOut(theory::exactResults(views.askedRolls, 1));
    return emscripten::val::global("JSON").call<std::string>("stringify", views.shown);
}

} // namespace

int main(int argc, char** argv) {
    if (argc != 2) {
        std::cerr << "usage: write_companion_texts <output file>\n";
        return 2;
    }
    namespace texts = companion_texts;
    const int most = companion::maxRecordedFaces;
    const std::vector<std::pair<std::string_view, std::string>> shown = {
        {"@TITLE@", std::string(texts::windowTitle)},
        {"@HEADING@", std::string(texts::windowTitle)},
        {"@NO_SCRIPT@", std::string(ui_texts::noScript)},
        {"@ROLLS_LABEL@", std::string(texts::rollsLabel)},
        {"@ROLLS_UNIT@", std::string(texts::movesUnit)},
        {"@LANE_RULE_LABEL@", std::string(texts::laneRuleLabel)},
        {"@LANE_RULE_NAME@", std::string(texts::laneRuleName)},
        {"@LANE_RULE_DESCRIPTION@", std::string(texts::laneRuleDescription)},
        {"@CHARTS_NAME@", std::string(texts::chartsName)},
        {"@LEGEND_NAME@", std::string(texts::legendName)},
        {"@COUNTS_TITLE@", std::string(texts::countsTitle)},
        {"@FIXED_NAME@", std::string(texts::fixedName)},
        {"@FREE_NAME@", std::string(texts::freeName)},
        {"@FIXED_COUNT_NAME@", texts::countName(true)},
        {"@FREE_COUNT_NAME@", texts::countName(false)},
        {"@FIXED_UNIT@", std::string(texts::movesUnit)},
        {"@FREE_UNIT@", std::string(texts::movesUnit)},
        {"@COUNT_DESCRIPTION@", std::string(texts::countDescription)},
        {"@RECORD_TITLE@", std::string(texts::recordTitle)},
        {"@FACES_LABEL@", std::string(texts::facesLabel)},
        {"@FACES_NAME@", std::string(texts::facesName)},
        {"@FACES_PLACEHOLDER@", texts::facesPlaceholder(most)},
        {"@FACES_DESCRIPTION@", texts::facesDescription(most)},
        {"@REPLAY_NAME@", std::string(texts::replayName)},
        {"@REPLAY_READINGS@", std::string(texts::replayReadings)},
        {"@COMPARISON_TITLE@", std::string(texts::comparisonTitle)},
        {"@GROUPS_TITLE@", std::string(texts::groupsTitle)},
        {"@GROUPS_LABEL@", std::string(texts::groupsLabel)},
        {"@GROUPS_PLACEHOLDER@", std::string(texts::groupsPlaceholder)},
        {"@GROUPS_DESCRIPTION@", std::string(texts::groupsDescription)},
        {"@GROUPS_TABLE_NAME@", std::string(texts::groupsTableName)},
        {"@SAVE_GROUPS@", std::string(texts::saveGroups)},
        {"@STAY_HERE@", std::string(texts::stayHere)},
        {"@SIMULATE@", texts::simulate(companion::grouped(companion::simulatedClasses))},
        {"@PROGRESS_NAME@", std::string(texts::progressName)},
        {"@CANCEL@", std::string(texts::cancel)},
        {"@CANCEL_NAME@", std::string(texts::cancelName)},
        {"@SAVE_CHARTS@", std::string(texts::saveCharts)},
        {"@SAVE_TABLES@", std::string(texts::saveTables)},
        {"@SHOW_ADDRESS@", std::string(ui_texts::showAddress)},
        {"@ADDRESS_CODE@", std::string(ui_texts::addressCode)},
        {"@CLOSE@", std::string(ui_texts::closeBoxName)},
        {"@START_FIGURES@", startFigures(companion::CompanionState{}.rolls)},
        {"@START_VIEWS@", startViews()},
        // the view controls, as the experiment's page has them
        {"@VIEW_CONTROLS_NAME@", std::string(ui_texts::viewControlsName)},
        {"@ZOOM_OUT@", std::string(ui_texts::zoomOut)},
        {"@ZOOM_OUT_NAME@", std::string(ui_texts::zoomOutName)},
        {"@ZOOM_IN@", std::string(ui_texts::zoomIn)},
        {"@ZOOM_IN_NAME@", std::string(ui_texts::zoomInName)},
        {"@PROJECTOR_COLOURS@", std::string(ui_texts::projectorColours)},
    };
    std::string json = "{";
    for (const auto& [marker, text] : shown)
        json += (json.size() > 1 ? ",\n " : "\n ") + jsonString(marker) + ": " + jsonString(text);
    json += "\n}\n";
    std::ofstream out(argv[1], std::ios::binary | std::ios::trunc);
    out << json;
    return out ? 0 : 1;
}
