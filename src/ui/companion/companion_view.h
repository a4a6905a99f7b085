// SPDX-FileCopyrightText: 2026 The parking-experiment authors
// SPDX-License-Identifier: MIT
#pragma once

#include "theory/exact.h"
#include "theory/monte_carlo.h"

#include <optional>
#include <string>
#include <vector>

// What each view of the companion shows, as data: every number already rounded and every
// text already worded, so that the window and the page only draw it. Positions on a chart
// are in its own units: counts of moves across, percent of classes up.
namespace companion {

// Colours as #rrggbb, which both toolkits take as they are.
struct Palette {
    static constexpr const char* bar = "#6f9fd8";
    static constexpr const char* barEdge = "#3a6ea5";
    static constexpr const char* mean = "#c03030";
    static constexpr const char* classCount = "#208030";
    static constexpr const char* simulated = "#f09020";
    static constexpr const char* simulatedEdge = "#804000";
    static constexpr const char* group = "#6a3d9a";
    static constexpr const char* grid = "#d8dde3";
    static constexpr const char* axis = "#888888";
    static constexpr const char* text = "#1a1a1a";
};

struct SettingsView {
    int rolls = 40;   // as set
    int laneRule = 0; // its place among `laneRules`
    std::vector<std::string> laneRules;
    std::string status;      // while the figures for `rolls` are worked out; empty after
    std::string countsTitle; // over the class's counts, with the group's name if known
};

// What the teacher's boxes hold, when the companion fills them in itself (from a link).
struct EntriesView {
    std::string fixedCount;
    std::string freeCount;
    std::string faces;
};

struct Tick {
    double at = 0.0;
    std::string label;
};

struct Point {
    double moves = 0.0;
    double percent = 0.0;
};

// A group at its count, or over the range its record leaves open, `height` up the chart.
struct GroupMark {
    int least = 0;
    int most = 0;
    double height = 0.0;
};

struct ChartView {
    std::string name;      // what the chart is called
    std::string title;     // drawn above it
    std::string movesAxis; // under the counts
    std::string shareAxis; // beside the percentages
    // The axes run from -0.5 to lastMoves + 0.5 across and from 0 to top up.
    int lastMoves = 5;
    double top = 1.0;
    std::vector<Tick> movesTicks;
    std::vector<Tick> shareTicks; // a grid line each
    std::vector<double> bars;     // percent, from 0 moves to the rolls; drawn to lastMoves
    double mean = 0.0;
    std::optional<int> classCount; // marked only when it is within the rolls
    std::vector<Point> simulated;  // classes simulated, where any counted so
    std::vector<GroupMark> groups;
    std::optional<double> groupMeanLeast, groupMeanMost; // a dotted line each (one if equal)
    std::string mark;                                    // the text under the chart
    std::string description;                             // what a screen reader hears of the chart
    // The chart's numbers as a table, for reading them out.
    std::string tableName;
    std::vector<std::string> tableHeadings;
    std::vector<std::vector<std::string>> tableRows;
};

struct LegendEntry {
    enum class Shape { Bar, Line, Dashes, Dot, Square } shape = Shape::Bar;
    std::string colour;
    std::string name;
};

struct ChartsView {
    ChartView fixed;
    ChartView free;
    std::vector<LegendEntry> legend;
    std::string legendText; // the legend read out
};

struct Table {
    std::string name;
    std::vector<std::string> headings;
    std::vector<std::vector<std::string>> rows;
};

struct ReplayView {
    Table table;
    std::string status; // the verdict, or why the record cannot be replayed
};

struct ComparisonView {
    Table table;
    int chosenRow = 0; // the lane rule shown on the charts
};

struct GroupsView {
    std::vector<std::string> summary; // lines of the pooled figures, or the hint
    std::vector<std::string> errors;  // one a line that cannot be read
    Table table;                      // one row a group
    bool canSave = false;
};

struct SimulationView {
    bool running = false;
    int percent = 0;
    std::string progressText; // "40 %"
    std::string status;
    // Where the keyboard goes once the run has started or ended; nowhere otherwise.
    enum class Focus { Stay, Cancel, Simulate } focus = Focus::Stay;
};

// What a front end does when the companion asks. The show… calls hand it every view anew
// after each change; the work calls run the costly arithmetic away from the thread that
// draws and answer later (Companion::exactWorkedOut, simulationProgressed, …).
class CompanionView {
public:
    virtual ~CompanionView() = default;

    virtual void showSettings(const SettingsView& view) = 0;
    virtual void showEntries(const EntriesView& view) = 0;
    virtual void showCharts(const ChartsView& view) = 0;
    virtual void showReplay(const ReplayView& view) = 0;
    virtual void showComparison(const ComparisonView& view) = 0;
    virtual void showGroups(const GroupsView& view) = 0;
    virtual void showSimulation(const SimulationView& view) = 0;

    // Works out theory::exactResults(rolls) elsewhere; a newer request may come first.
    virtual void workOutExact(int rolls) = 0;
    virtual void startSimulation(const theory::SimulationRequest& request) = 0;
    // Stops the run under way; whatever it still reports is ignored.
    virtual void stopSimulation() = 0;
};

} // namespace companion
