// SPDX-FileCopyrightText: 2026 The parking-experiment authors
// SPDX-License-Identifier: MIT

// The companion's arithmetic: time for all exact results (five distributions and four
// comparisons) at 40 and 200 rolls, and the simulation's roll-steps per second on one core
// and on all cores. A roll-step is one roll of one simulated class, played by all five
// policies at once.
#include "bench_stats.h"
#include "theory/exact.h"
#include "theory/monte_carlo.h"
#include "theory/thread_pool.h"

#include <chrono>
#include <cstdio>

namespace {

double secondsOf(const auto& work) {
    const auto start = std::chrono::steady_clock::now();
    work();
    return std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
}

void exactFigures(int rolls, int threads, int runs) {
    std::vector<double> ms;
    double check = 0.0;
    for (int i = 0; i < runs; ++i)
        ms.push_back(1e3 * secondsOf([&] {
                         const theory::ExactResults results = theory::exactResults(rolls, threads);
                         check += results.comparison(theory::LaneRule::Best).fixedMore;
                     }));
    std::printf("  exact, n = %3d, %d thread%s: median %8.2f ms, min %8.2f ms (%d runs)%s\n", rolls,
                threads, threads == 1 ? " " : "s", bench::median(ms),
                *std::min_element(ms.begin(), ms.end()), runs, check > 0 ? "" : " ?");
}

void simulationFigures(int threads) {
    theory::SimulationRequest request;
    request.rolls = 40;
    request.experiments = 2'000'000;
    request.seed = 7;
    request.threads = threads;
    std::vector<double> rates;
    for (int i = 0; i < 3; ++i) {
        const double s = secondsOf([&] { (void)theory::simulate(request); });
        rates.push_back(static_cast<double>(request.experiments) * request.rolls / s);
    }
    std::printf("  simulation, %d thread%s: %7.1f M roll-steps/s (median of 3; %.1f M per "
                "thread)\n",
                threads, threads == 1 ? " " : "s", bench::median(rates) / 1e6,
                bench::median(rates) / 1e6 / threads);
}

} // namespace

int main() {
    const int cores = theory::defaultThreadCount();
    std::printf("Theory: exact results and simulation (%d cores)\n", cores);
    // One core, two (the four comparisons split in pairs), and every core.
    std::vector<int> counts{1};
    for (int threads : {2, cores})
        if (threads > counts.back())
            counts.push_back(threads);
    for (int threads : counts) {
        exactFigures(40, threads, 21);
        exactFigures(200, threads, 3);
    }
    for (int threads : counts)
        simulationFigures(threads);
    return 0;
}
