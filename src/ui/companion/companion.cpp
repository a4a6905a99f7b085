// SPDX-FileCopyrightText: 2026 The parking-experiment authors
// SPDX-License-Identifier: MIT
#include "ui/companion/companion.h"

#include "theory/companion_link.h"
#include "theory/pasted_text.h"
#include "theory/saved_tables.h"
#include "theory/tables.h"
#include "ui/companion/chart_views.h"
#include "ui/companion/number_text.h"
#include "ui/shared/companion_texts.h"

#include <algorithm>

namespace companion {

namespace texts = companion_texts;
using theory::Policy;

namespace {

// Holds the companion's state and answers each user action or finished calculation by changing
// that state and redrawing from it. The functions ahead of the class members turn the state into
// view data without altering it, and showAll sends the results to the front end in one pass. Exact
// figures and simulations are requested through CompanionView and come back later through
// exactWorkedOut, simulationProgressed and simulationFinished. Until new exact figures arrive,
// typed counts and groups are judged against the rolls of the old ones. Nothing here locks, so
// calls must not overlap.
std::string text(std::string_view s) { return std::string(s); }

std::string number(int n) { return std::to_string(n); }

bool blank(std::string_view utf8) {
    return theory::asciiDigitsAndCommas(utf8).find_first_not_of(" \t\r\n") == std::string::npos;
}

// The error is tested before the empty record because setFacesText leaves no faces behind when it
// refuses a text; the other order could show the plain prompt instead of the reason.
ReplayView replayView(const CompanionState& state) {
    ReplayView v;
    v.table.name = texts::replayName;
    v.table.headings = {text(texts::replayRoll), text(texts::replayFace), text(texts::replayFixed),
                        text(texts::replayFreeLeast), text(texts::replayFreeMost)};
    for (const theory::ReplayRow& r : state.replay)
        v.table.rows.push_back({number(r.roll), number(r.face), number(r.fixed),
                                number(r.freeLeast), number(r.freeMost)});
    if (!state.facesError.empty()) {
        v.status = state.facesError;
        return v;
    }
    if (state.replay.empty()) {
        v.status = texts::enterRecord;
        return v;
    }
    // The last row carries the totals for the whole record, so the verdict reads only that one.
    // With a free range of 3 to 5, a typed free count of 4 is possible and 6 is not. Counts that
    // are blank, unreadable or out of range add nothing to the status.
    const theory::ReplayRow& last = state.replay.back();
    const std::string freeRange = last.freeLeast == last.freeMost
                                      ? number(last.freeLeast)
                                      : number(last.freeLeast) + " ～ " + number(last.freeMost);
    v.status = texts::replayEnd(last.roll, last.fixed, freeRange);
    if (const ClassCount fixed = state.fixedCount(); fixed.inRange())
        v.status += fixed.moves == last.fixed ? texts::fixedMatches(fixed.moves)
                                              : texts::fixedDiffers(fixed.moves);
    if (const ClassCount free = state.freeCount(); free.inRange())
        v.status += free.moves >= last.freeLeast && free.moves <= last.freeMost
                        ? texts::freePossible(free.moves)
                        : texts::freeImpossible(free.moves);
    return v;
}

ComparisonView comparisonView(const CompanionState& state) {
    ComparisonView v;
    v.table.name = texts::comparisonName;
    v.table.headings = {text(texts::comparisonRule), text(texts::fixedName),
                        text(texts::comparisonEqual), text(texts::freeName)};
    // The enum value doubles as a row index, which holds only while laneRules lists the rules in
    // enum order. settingsView relies on the same match.
    v.chosenRow = static_cast<int>(state.laneRule);
    if (state.exact.rolls == 0)
        return v;
    for (theory::LaneRule rule : theory::laneRules) {
        const theory::Comparison& c = state.exact.comparison(rule);
        v.table.rows.push_back({text(theory::laneRuleTitle(rule)), percent2(c.fixedMore),
                                percent2(c.equal), percent2(c.freeMore)});
    }
    return v;
}

// Undecided means the fixed count lies inside a free range wider than one value: fixed 4 against
// free 4 to 6 could be equal or less. Fixed 7 against that range is certainly more, and fixed 4
// against free 4 to 4 is equal.
std::string moreOf(const theory::GroupResult& g) {
    if (g.fixed > g.freeMost)
        return text(texts::fixedName);
    if (g.fixed < g.freeLeast)
        return text(texts::freeName);
    return g.freeLeast == g.freeMost ? text(texts::comparisonEqual) : text(texts::groupUndecided);
}

GroupsView groupsView(const CompanionState& state) {
    GroupsView v;
    const theory::ClassSummary& c = state.groupSummary;
    v.canSave = c.groups > 0;
    if (c.groups > 0) {
        v.summary.push_back(texts::groupsMeans(
            c.groups, moves(c.fixedMean), moves(c.exactFixedMean), freeTitle(state.laneRule),
            movesRange(c.freeMeanLeast, c.freeMeanMost), moves(c.exactFreeMean)));
        // Undecided groups are taken out of the total here and get their own line below, so that
        // the three outcomes are set against decided groups only.
        v.summary.push_back(texts::groupsCompared(
            c.groups - c.undecided, c.fixedMore, percent2(c.exact.fixedMore), c.equal,
            percent2(c.exact.equal), c.freeMore, percent2(c.exact.freeMore)));
        if (c.undecided > 0)
            v.summary.push_back(texts::groupsUndecided(c.undecided));
    } else if (state.groups.errors.empty()) {
        v.summary.push_back(text(texts::enterGroups));
    }
    for (const theory::GroupLineError& e : state.groups.errors)
        v.errors.push_back(e.message);
    v.table.name = texts::groupsTableName;
    v.table.headings = {text(texts::groupLine), text(texts::groupName), text(texts::fixedName),
                        text(texts::freeName), text(texts::groupMore)};
    for (const theory::GroupResult& g : state.groups.groups)
        v.table.rows.push_back({number(g.line), g.name, number(g.fixed),
                                g.freeLeast == g.freeMost
                                    ? number(g.freeLeast)
                                    : number(g.freeLeast) + " ～ " + number(g.freeMost),
                                moreOf(g)});
    return v;
}

// While a run is under way only its progress is described, even if an earlier result is still
// held. Afterwards the status may have two parts, the cancel notice and the figures of the last
// completed run, which is why the result is appended rather than assigned.
SimulationView simulationView(const CompanionState& state, SimulationView::Focus focus) {
    const CompanionState::Simulation& s = state.simulation;
    SimulationView v;
    v.running = s.running;
    v.focus = focus;
    if (s.running) {
        // Integer division rounds down, so 9999 of 10000 classes shows 99 and 100 appears only
        // when all are done.
        v.percent = static_cast<int>(100 * s.done / simulatedClasses);
        v.progressText = number(v.percent) + " %";
        v.status = texts::simulating(s.runningSeed);
        return v;
    }
    const theory::SimulationResult* result = state.currentSimulation();
    v.percent = result && !s.cancelled ? 100 : 0;
    v.progressText = number(v.percent) + " %";
    // After a cancel the charts still show the run before it, if any, and the text says whose.
    if (s.cancelled)
        v.status = texts::simulationCancelled;
    if (!result)
        return v;
    auto interval = [](const theory::PolicySummary& p) {
        return texts::meanWithInterval(fixed2(p.mean), fixed2(p.ci95Low), fixed2(p.ci95High));
    };
    v.status += texts::simulationResult(
        grouped(result->experiments), s.seed, interval(result->summary(Policy::Fixed)),
        freeTitle(state.laneRule), interval(result->summary(state.freePolicy())));
    return v;
}

SettingsView settingsView(const CompanionState& state) {
    SettingsView v;
    v.rolls = state.rolls;
    v.laneRule = static_cast<int>(state.laneRule);
    for (theory::LaneRule rule : theory::laneRules)
        v.laneRules.emplace_back(theory::laneRuleTitle(rule));
    // Compares rolls rather than workingOut, so the notice stays up while an outdated request is
    // still being answered.
    if (state.exact.rolls != state.rolls)
        v.status = texts::computing(state.rolls);
    v.countsTitle = text(texts::countsTitle);
    if (!state.groupName.empty())
        v.countsTitle += "（" + state.groupName + "）";
    return v;
}

} // namespace

// A result for other rolls is hidden, not discarded: one made for 40 rolls returns when the exact
// figures are for 40 again, unless a later run has replaced it. The pointer refers into this state
// and must not be kept across a new result.
const theory::SimulationResult* CompanionState::currentSimulation() const {
    return simulation.result && exact.rolls > 0 && simulation.result->rolls == exact.rolls
               ? &*simulation.result
               : nullptr;
}

Companion::Companion(CompanionView& view) : view_(view) {}

void Companion::start() {
    askForExact();
    showAll();
}

// Requests the figures for the current rolls unless they are already held or a request is pending.
// If 2, 20 and 200 are set in turn, 2 is requested at once and the others wait; when the answer
// for 2 arrives, exactWorkedOut drops it and this method asks for 200, so 20 is never computed.
void Companion::askForExact() {
    if (state_.workingOut != 0 || state_.exact.rolls == state_.rolls)
        return;
    // One at a time: a teacher typing 200 passes through 2 and 20, and only the last counts.
    state_.workingOut = state_.rolls;
    view_.workOutExact(state_.rolls);
}

// Parses the raw text again instead of adjusting the old groups, since the rolls decide how it is
// read. It has to run whenever the groups text, the lane rule or the exact figures change. Before
// the first figures there is nothing to compare with, so the summary is left at its defaults.
void Companion::readGroups() {
    state_.groups = theory::parseGroups(state_.groupsText, state_.shownRolls());
    state_.groupSummary =
        state_.exact.rolls > 0
            ? theory::summarizeClass(state_.groups.groups, state_.exact, state_.laneRule)
            : theory::ClassSummary{};
}

// The groups are not read again here, because they follow the rolls of the exact figures;
// exactWorkedOut does it when those arrive.
void Companion::setRolls(int rolls) {
    state_.rolls = std::clamp(rolls, theory::minRolls, theory::maxRolls);
    askForExact();
    showAll();
}

void Companion::setLaneRule(int index) {
    // An index outside the list picks the nearest end: -1 gives the first rule.
    state_.laneRule = theory::laneRules[static_cast<std::size_t>(
        std::clamp(index, 0, static_cast<int>(theory::laneRules.size()) - 1))];
    readGroups(); // the groups are pooled against the rule shown
    showAll();
}

void Companion::setFixedCount(std::string text) {
    state_.fixedCountText = std::move(text);
    showAll();
}

void Companion::setFreeCount(std::string text) {
    state_.freeCountText = std::move(text);
    showAll();
}

// The old record and error are cleared first, so a refused text leaves no faces from the previous
// one to be replayed.
void Companion::setFacesText(std::string utf8) {
    state_.facesText = std::move(utf8);
    state_.faces.clear();
    state_.facesError.clear();
    state_.replay.clear();
    // A field left blank, full-width blanks included, is no record rather than a wrong one.
    if (!blank(state_.facesText)) {
        if (const auto faces = theory::parseFaces(state_.facesText, state_.facesError)) {
            if (faces->size() > static_cast<std::size_t>(maxRecordedFaces))
                state_.facesError = texts::tooManyFaces(maxRecordedFaces, faces->size());
            else
                state_.faces = *faces;
        }
    }
    state_.replay = theory::replay(state_.faces);
    showAll();
}

void Companion::setGroupsText(std::string utf8) {
    state_.groupsText = std::move(utf8);
    readGroups();
    showAll();
}

// Fields the link does not give keep their present values.
void Companion::openLink(std::string_view fragment) {
    const theory::LinkFields fields = theory::readLink(fragment);
    if (fields.faces)
        state_.facesText = *fields.faces;
    if (fields.fixed)
        state_.fixedCountText = *fields.fixed;
    if (fields.free)
        state_.freeCountText = *fields.free;
    if (fields.group)
        state_.groupName = *fields.group;
    view_.showEntries({state_.fixedCountText, state_.freeCountText, state_.facesText});
    // Rolls the companion cannot show leave it at the rolls it shows.
    if (const std::optional<int> rolls = theory::linkRolls(fields))
        state_.rolls = *rolls;
    askForExact();
    // The parameter is taken by value, so passing the member itself is fine. The record is parsed
    // again even if the link gave no faces.
    setFacesText(state_.facesText); // shows every view
}

void Companion::simulate() {
    CompanionState::Simulation& s = state_.simulation;
    if (s.running)
        return;
    s.running = true;
    s.done = 0;
    s.cancelled = false;
    // The seed also identifies the run when it reports its end. A cancelled run uses one up too:
    // after seeds 1 and 2 the next is 3, whatever became of them.
    s.runningSeed = s.nextSeed++;
    // The run uses the rolls as set, which may be ahead of the exact figures; currentSimulation
    // then withholds the result until the two agree.
    view_.startSimulation({state_.rolls, simulatedClasses, s.runningSeed, 0});
    // The one button that can act while it runs; the start button is disabled.
    focus_ = SimulationView::Focus::Cancel;
    showAll();
}

void Companion::cancelSimulation() {
    CompanionState::Simulation& s = state_.simulation;
    if (!s.running)
        return;
    // Cleared before the view is told to stop, so a report made during that call is already
    // ignored.
    s.running = false;
    s.cancelled = true;
    view_.stopSimulation();
    focus_ = SimulationView::Focus::Simulate;
    showAll();
}

void Companion::exactWorkedOut(theory::ExactResults results) {
    state_.workingOut = 0;
    // An answer for rolls that have since changed is dropped, and the earlier figures stay in use.
    if (results.rolls == state_.rolls) {
        state_.exact = std::move(results);
        readGroups(); // a count or a record is read against the number of rolls
    }
    askForExact(); // the rolls may have changed meanwhile
    showAll();
}

void Companion::simulationProgressed(std::int64_t experimentsDone) {
    CompanionState::Simulation& s = state_.simulation;
    if (!s.running)
        return;
    // Keeps the percentage within 0 to 100 whatever the front end reports.
    s.done = std::clamp<std::int64_t>(experimentsDone, 0, simulatedClasses);
    // Only this view is refreshed, and with Stay, so frequent progress reports never move the
    // keyboard focus.
    view_.showSimulation(simulationView(state_, SimulationView::Focus::Stay));
}

void Companion::simulationFinished(const theory::SimulationResult& result) {
    CompanionState::Simulation& s = state_.simulation;
    // A run that was stopped may still report; it is over already.
    if (!s.running || result.seed != s.runningSeed)
        return;
    s.running = false;
    s.cancelled = result.cancelled;
    // Result and seed change together because the status prints them side by side. A cancelled run
    // leaves both as they were.
    if (!result.cancelled) {
        s.result = result;
        s.seed = s.runningSeed;
    }
    focus_ = SimulationView::Focus::Simulate;
    showAll();
}

std::string Companion::tablesCsv() const {
    if (state_.exact.rolls == 0)
        return {};
    // Every table in one file, beginning with the rolls and the seed.
    return theory::savedTablesCsv(
        {&state_.exact, &state_.replay, state_.currentSimulation(), &state_.groups.groups});
}

// Uses shownRolls, the same rolls readGroups parsed these groups with.
std::string Companion::groupsCsv() const {
    return theory::csvText(theory::groupsCsv(state_.groups.groups, state_.shownRolls()));
}

void Companion::showAll() {
    view_.showSettings(settingsView(state_));
    view_.showCharts(chartsView(state_));
    view_.showReplay(replayView(state_));
    view_.showComparison(comparisonView(state_));
    view_.showGroups(groupsView(state_));
    view_.showSimulation(simulationView(state_, focus_));
    // A focus move is sent once; without this reset, the next unrelated redraw would pull the
    // keyboard away again.
    focus_ = SimulationView::Focus::Stay;
}

} // namespace companion
