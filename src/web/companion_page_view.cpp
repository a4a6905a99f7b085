// SPDX-FileCopyrightText: 2026 The parking-experiment authors
// SPDX-License-Identifier: MIT
#include "web/companion_page_view.h"

#include <optional>
#include <string>
#include <vector>

using emscripten::val;

namespace {

// Copies the companion's view structs into plain script objects and arrays. Each show method
// builds a new object from the inside out, with the helpers here and numbers(), and finishes with
// one send, so the receiver gets a complete view that holds no reference to the struct. The
// property names and the order inside the small number arrays are an agreement with the script: a
// change here needs the same change there.
val strings(const std::vector<std::string>& values) {
    val out = val::array();
    for (const std::string& value : values)
        out.call<void>("push", value);
    return out;
}

// Inside the body `rows` is the parameter, which hides the function's own name. Each row becomes
// an array of its own, so rows may differ in length, and no rows give an empty array.
val rows(const std::vector<std::vector<std::string>>& rows) {
    val out = val::array();
    for (const std::vector<std::string>& row : rows)
        out.call<void>("push", strings(row));
    return out;
}

val table(const companion::Table& t) {
    val out = val::object();
    out.set("name", t.name);
    out.set("headings", strings(t.headings));
    out.set("rows", rows(t.rows));
    return out;
}

val ticks(const std::vector<companion::Tick>& ticks) {
    val out = val::array();
    for (const companion::Tick& t : ticks) {
        val tick = val::object();
        tick.set("at", t.at);
        tick.set("label", t.label);
        out.call<void>("push", tick);
    }
    return out;
}

// An absent value crosses as null and not as 0, so the script can tell "none" from a real zero: an
// optional holding 0 gives 0, an empty one gives null.
template <class T> val optional(const std::optional<T>& value) {
    return value ? val(static_cast<double>(*value)) : val::null();
}

val chart(const companion::ChartView& c) {
    val out = val::object();
    out.set("name", c.name);
    out.set("title", c.title);
    out.set("movesAxis", c.movesAxis);
    out.set("shareAxis", c.shareAxis);
    out.set("lastMoves", c.lastMoves);
    out.set("top", c.top);
    out.set("movesTicks", ticks(c.movesTicks));
    out.set("shareTicks", ticks(c.shareTicks));
    out.set("bars", numbers(c.bars));
    out.set("mean", c.mean);
    out.set("classCount", optional(c.classCount));
    val simulated = val::array();
    // Each point is a pair told apart by position: moves first, then percent.
    for (const companion::Point& p : c.simulated)
        simulated.call<void>("push", numbers(std::vector<double>{p.moves, p.percent}));
    out.set("simulated", simulated);
    val groups = val::array();
    // Each mark is a triple [least, most, height]: least 3, most 5 and height 0.5 give [3, 5,
    // 0.5]. The casts are needed because a braced list of doubles does not accept an integer
    // variable unconverted.
    for (const companion::GroupMark& g : c.groups)
        groups.call<void>("push",
                          numbers(std::vector<double>{static_cast<double>(g.least),
                                                      static_cast<double>(g.most), g.height}));
    out.set("groups", groups);
    out.set("groupMeanLeast", optional(c.groupMeanLeast));
    out.set("groupMeanMost", optional(c.groupMeanMost));
    out.set("mark", c.mark);
    out.set("description", c.description);
    // The chart keeps its table in three separate fields; they are put together here in the order
    // of Table's members (name, headings, rows), so that table() serves charts as well.
    out.set("table", table({c.tableName, c.tableHeadings, c.tableRows}));
    return out;
}

} // namespace

void PageView::showSettings(const companion::SettingsView& v) {
    val out = val::object();
    out.set("rolls", v.rolls);
    out.set("laneRule", v.laneRule);
    out.set("laneRules", strings(v.laneRules));
    out.set("status", v.status);
    out.set("countsTitle", v.countsTitle);
    send("settings", out);
}
void PageView::showEntries(const companion::EntriesView& v) {
    val out = val::object();
    out.set("fixedCount", v.fixedCount);
    out.set("freeCount", v.freeCount);
    out.set("faces", v.faces);
    send("entries", out);
}
// Both charts and their legend travel in one object, so the script gets them together and need not
// match up separate calls.
void PageView::showCharts(const companion::ChartsView& v) {
    val out = val::object();
    out.set("fixed", chart(v.fixed));
    out.set("free", chart(v.free));
    val legend = val::array();
    for (const companion::LegendEntry& e : v.legend) {
        val entry = val::object();
        // The shape crosses as its enumerator's number, so reordering the enumerators changes what
        // the script receives.
        entry.set("shape", static_cast<int>(e.shape));
        entry.set("colour", e.colour);
        entry.set("name", e.name);
        legend.call<void>("push", entry);
    }
    out.set("legend", legend);
    out.set("legendText", v.legendText);
    send("charts", out);
}
void PageView::showReplay(const companion::ReplayView& v) {
    val out = val::object();
    out.set("table", table(v.table));
    out.set("status", v.status);
    send("replay", out);
}
void PageView::showComparison(const companion::ComparisonView& v) {
    val out = val::object();
    out.set("table", table(v.table));
    out.set("chosenRow", v.chosenRow);
    send("comparison", out);
}
void PageView::showGroups(const companion::GroupsView& v) {
    val out = val::object();
    out.set("summary", strings(v.summary));
    out.set("errors", strings(v.errors));
    out.set("table", table(v.table));
    out.set("canSave", v.canSave);
    send("groups", out);
}
void PageView::showSimulation(const companion::SimulationView& v) {
    val out = val::object();
    out.set("running", v.running);
    out.set("percent", v.percent);
    out.set("progressText", v.progressText);
    out.set("status", v.status);
    // Sent as the enumerator's number, like the legend's shape, and bound by the same rule on
    // order.
    out.set("focus", static_cast<int>(v.focus));
    send("simulation", out);
}
