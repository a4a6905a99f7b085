// SPDX-FileCopyrightText: 2026 The parking-experiment authors
// SPDX-License-Identifier: MIT
// The companion page's program. In the page it is the companion layer over a view that hands
// each view to the page's script (companionPage in the template) to draw, and takes the
// teacher's events back; in the page's workers it works out the exact figures and the
// simulation, so that neither ever holds up the page.
#include "theory/exact.h"
#include "theory/monte_carlo.h"
#include "ui/companion/companion.h"
#include "web/companion_page_view.h"

#include <emscripten/bind.h>
#include <emscripten/val.h>

#include <algorithm>
#include <memory>
#include <optional>
#include <string>
#include <vector>

using emscripten::val;

namespace {

// Connects the companion layer to the page's JavaScript. Calls from the script reach one shared
// Companion, which answers through ScriptView by calling methods of the global companionPage; work
// for a worker is requested the same way, and its results come back through exactArrived and
// simulationArrived. exactFigures and simulateClasses use neither the Companion nor companionPage,
// so they run in a worker that has no such object. What these two build is what the two arrival
// functions read, so property names and array orders have to change on both sides together.
val page() { return val::global("companionPage"); }

// The page's view: every view goes to the page's script, and so do its requests for work.
class ScriptView final : public PageView {
public:
    // Only a request, with no result to return: the figures reach the Companion later, when the
    // script calls exactArrived.
    void workOutExact(int rolls) override { page().call<void>("workOutExact", rolls); }
    void startSimulation(const theory::SimulationRequest& request) override {
        val out = val::object();
        out.set("rolls", request.rolls);
        // Experiments and seed cross as doubles because a 64-bit integer does not reach a script
        // as an ordinary number. Whole numbers stay exact this way up to 2^53.
        out.set("experiments", static_cast<double>(request.experiments));
        out.set("seed", static_cast<double>(request.seed));
        page().call<void>("startSimulation", out);
    }
    void stopSimulation() override { page().call<void>("stopSimulation"); }

protected:
    // The method name is looked up on companionPage at each call, so "settings" from showSettings
    // runs companionPage.settings(view).
    void send(const char* method, const val& view) override { page().call<void>(method, view); }
};

ScriptView& view() {
    static ScriptView v;
    return v;
}

// Built at the first call and kept for the life of the program, so all the bound functions below
// share one state. Calling view() in the initializer completes the view first, so it also outlives
// the Companion.
companion::Companion& theCompanion() {
    static companion::Companion c(view());
    return c;
}

// ---- in a worker ---------------------------------------------------------------------------

// {rolls, distributions: [[p0, p1, …] by policy], comparisons: [[more, equal, fewer] by rule]}.
val exactFigures(int rolls) {
    // A number of rolls outside the range is moved to the nearer bound instead of being refused.
    const theory::ExactResults results =
        theory::exactResults(std::clamp(rolls, theory::minRolls, theory::maxRolls));
    val distributions = val::array();
    // The position in the array is the only thing that says which policy a distribution belongs
    // to; exactArrived reads it back by the same index.
    for (const theory::Distribution& d : results.distributions)
        distributions.call<void>("push", numbers(d.probability));
    val comparisons = val::array();
    for (const theory::Comparison& c : results.comparisons)
        comparisons.call<void>("push",
                               numbers(std::vector<double>{c.fixedMore, c.equal, c.freeMore}));
    val out = val::object();
    // Taken from the results, not from the argument, which may have been clamped.
    out.set("rolls", results.rolls);
    out.set("distributions", distributions);
    out.set("comparisons", comparisons);
    return out;
}

// `progress` is called with the classes done after each block. {rolls, experiments, seed,
// summaries: [{mean, ci95Low, ci95High, histogram}]}.
val simulateClasses(int rolls, double experiments, double seed, val progress) {
    theory::SimulationRequest request;
    request.rolls = std::clamp(rolls, theory::minRolls, theory::maxRolls);
    // The fraction is dropped before the clamp, so 1.9 becomes 1 and then 2, the least number of
    // classes run here.
    request.experiments =
        std::clamp<std::int64_t>(static_cast<std::int64_t>(experiments), 2, theory::maxExperiments);
    request.seed = static_cast<std::uint64_t>(seed);
    // A val may be used only on the thread that made it, so blockDone, which calls `progress`, has
    // to run on the worker's own thread.
    request.threads = 1;
    theory::SimulationProgress watch;
    // Capturing by reference is enough, as `watch` ends with this call and `progress` outlives it.
    watch.blockDone = [&progress](std::int64_t done) { progress(static_cast<double>(done)); };
    const theory::SimulationResult result = theory::simulate(request, &watch);
    val summaries = val::array();
    for (const theory::PolicySummary& s : result.summaries) {
        val entry = val::object();
        entry.set("mean", s.mean);
        entry.set("ci95Low", s.ci95Low);
        entry.set("ci95High", s.ci95High);
        entry.set("histogram", numbers(s.histogram));
        summaries.call<void>("push", entry);
    }
    val out = val::object();
    out.set("rolls", result.rolls);
    out.set("experiments", static_cast<double>(result.experiments));
    // The seed is returned as the double that came in, not converted back from the 64-bit value.
    out.set("seed", seed);
    out.set("summaries", summaries);
    return out;
}

// ---- in the page ---------------------------------------------------------------------------

std::vector<double> doublesOf(const val& array) {
    std::vector<double> out;
    const int length = array["length"].as<int>();
    for (int i = 0; i < length; ++i)
        out.push_back(array[i].as<double>());
    return out;
}

// What a worker sent, read back: every number crossed as a double, which holds the
// integers and the figures exactly.
void exactArrived(const val& figures) {
    theory::ExactResults results;
    results.rolls = figures["rolls"].as<int>();
    // The loop runs over the places a new ExactResults already has, not over the length of the
    // script's array, so the worker must send at least that many entries in the same order.
    for (std::size_t p = 0; p < results.distributions.size(); ++p)
        results.distributions[p].probability = doublesOf(figures["distributions"][p]);
    for (std::size_t r = 0; r < results.comparisons.size(); ++r) {
        const std::vector<double> c = doublesOf(figures["comparisons"][r]);
        // The three numbers are matched to the members by position alone, in the order
        // exactFigures pushed them: fixedMore, equal, freeMore. at() stops on a triple that is too
        // short instead of reading past its end.
        results.comparisons[r] = {c.at(0), c.at(1), c.at(2)};
    }
    theCompanion().exactWorkedOut(std::move(results));
}

void simulationArrived(const val& simulated) {
    theory::SimulationResult result;
    result.rolls = simulated["rolls"].as<int>();
    result.experiments = static_cast<std::int64_t>(simulated["experiments"].as<double>());
    result.seed = static_cast<std::uint64_t>(simulated["seed"].as<double>());
    for (std::size_t p = 0; p < result.summaries.size(); ++p) {
        const val s = simulated["summaries"][p];
        theory::PolicySummary& summary = result.summaries[p];
        summary.mean = s["mean"].as<double>();
        summary.ci95Low = s["ci95Low"].as<double>();
        summary.ci95High = s["ci95High"].as<double>();
        // The counts crossed as doubles and become integers again here; the result is new, so they
        // are appended to an empty histogram.
        for (double n : doublesOf(s["histogram"]))
            summary.histogram.push_back(static_cast<std::int64_t>(n));
    }
    theCompanion().simulationFinished(result);
}

// The companion is started before the fragment is opened, so the link acts on a companion already
// running. With an empty fragment the state from start() stands.
void start(const std::string& fragment) {
    theCompanion().start();
    if (!fragment.empty())
        theCompanion().openLink(fragment);
}

// For a fragment that arrives after the start. Unlike start(), it passes an empty one on too.
void openLink(const std::string& fragment) { theCompanion().openLink(fragment); }
void setRolls(int rolls) { theCompanion().setRolls(rolls); }
void setLaneRule(int index) { theCompanion().setLaneRule(index); }
// This and the three setters after it pass on the text just as typed; nothing is parsed or checked
// on this side.
void setFixedCount(const std::string& text) { theCompanion().setFixedCount(text); }
void setFreeCount(const std::string& text) { theCompanion().setFreeCount(text); }
void setFacesText(const std::string& text) { theCompanion().setFacesText(text); }
void setGroupsText(const std::string& text) { theCompanion().setGroupsText(text); }
void simulate() { theCompanion().simulate(); }
void cancelSimulation() { theCompanion().cancelSimulation(); }
// Takes the number that simulateClasses gave to its `progress` callback, again a double on the way
// across.
void simulationProgressed(double done) {
    theCompanion().simulationProgressed(static_cast<std::int64_t>(done));
}
bool simulationRunning() { return theCompanion().state().simulation.running; }
std::string tablesCsv() { return theCompanion().tablesCsv(); }
std::string groupsCsv() { return theCompanion().groupsCsv(); }

} // namespace

// The quoted names are what the script calls on the module, so renaming one breaks its callers
// there without any error when this compiles. The page and the workers see the same list: simulate
// asks the Companion for a run, while simulateClasses carries one out.
EMSCRIPTEN_BINDINGS(companion) {
    emscripten::function("exactFigures", &exactFigures);
    emscripten::function("simulateClasses", &simulateClasses);
    emscripten::function("start", &start);
    emscripten::function("openLink", &openLink);
    emscripten::function("setRolls", &setRolls);
    emscripten::function("setLaneRule", &setLaneRule);
    emscripten::function("setFixedCount", &setFixedCount);
    emscripten::function("setFreeCount", &setFreeCount);
    emscripten::function("setFacesText", &setFacesText);
    emscripten::function("setGroupsText", &setGroupsText);
    emscripten::function("simulate", &simulate);
    emscripten::function("cancelSimulation", &cancelSimulation);
    emscripten::function("exactArrived", &exactArrived);
    emscripten::function("simulationProgressed", &simulationProgressed);
    emscripten::function("simulationArrived", &simulationArrived);
    emscripten::function("simulationRunning", &simulationRunning);
    emscripten::function("tablesCsv", &tablesCsv);
    emscripten::function("groupsCsv", &groupsCsv);
}
