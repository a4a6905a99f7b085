// SPDX-FileCopyrightText: 2026 The parking-experiment authors
// SPDX-License-Identifier: MIT

// The companion's arithmetic: time for all exact results (five distributions and four
// comparisons) at 40 and 200 rolls, and the simulation's roll-steps per second on one core
// and on all cores. A roll-step is one roll of one simulated class, played by all five
// policies at once. On one thread the processor time is printed beside the wall-clock time:
// on a shared machine the first is what the code costs, the second what a teacher waits.
// The exact results on one thread run alternately with a second copy of the library built
// with plain row kernels, so that both ways meet the same load.
#include "bench_stats.h"
#include "bench_theory_plain.h"
#include "theory/exact.h"
#include "theory/monte_carlo.h"
#include "theory/thread_pool.h"

#include <chrono>
#include <cmath>
#include <cstdio>
#include <ctime>

namespace {

struct Timing {
    double wallMs;
    double cpuMs; // of the calling thread
};

double threadCpuMs() {
    timespec now{};
    clock_gettime(CLOCK_THREAD_CPUTIME_ID, &now);
    return 1e3 * static_cast<double>(now.tv_sec) + 1e-6 * static_cast<double>(now.tv_nsec);
}

Timing timingOf(const auto& work) {
    const double cpu = threadCpuMs();
    const auto start = std::chrono::steady_clock::now();
    work();
    const double wall =
        std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - start).count();
    return {wall, threadCpuMs() - cpu};
}

struct Runs {
    std::vector<double> wall, cpu;
    void add(Timing t) {
        wall.push_back(t.wallMs);
        cpu.push_back(t.cpuMs);
    }
};

void printRuns(const char* what, int rolls, int threads, const Runs& runs, bool cpu) {
    std::printf("  %s, n = %3d, %2d thread%s: median %8.2f ms, min %8.2f ms", what, rolls, threads,
                threads == 1 ? " " : "s", bench::median(runs.wall),
                *std::min_element(runs.wall.begin(), runs.wall.end()));
    if (cpu)
        std::printf("; processor median %8.2f ms, min %8.2f ms", bench::median(runs.cpu),
                    *std::min_element(runs.cpu.begin(), runs.cpu.end()));
    std::printf(" (%zu runs)\n", runs.wall.size());
}

void exactOneThread(int rolls, int runs) {
    Runs vector, plain;
    double check = 0.0;
    for (int i = 0; i < runs; ++i) {
        vector.add(timingOf([&] {
            check += theory::exactResults(rolls, 1).comparison(theory::LaneRule::Best).fixedMore;
        }));
        plain.add(timingOf([&] { check -= plainKernelsExactResults(rolls, 1); }));
    }
    printRuns("exact", rolls, 1, vector, true);
    printRuns("exact, plain kernels", rolls, 1, plain, true);
    std::printf("    plain / vector kernels: %.3f (processor medians), %.3f (minima)%s\n",
                bench::median(plain.cpu) / bench::median(vector.cpu),
                *std::min_element(plain.cpu.begin(), plain.cpu.end()) /
                    *std::min_element(vector.cpu.begin(), vector.cpu.end()),
                std::abs(check) < 1e-9 ? "" : " (the two copies disagree!)");
}

void exactThreads(int rolls, int threads, int runs) {
    Runs timings;
    for (int i = 0; i < runs; ++i)
        timings.add(timingOf([&] { (void)theory::exactResults(rolls, threads); }));
    printRuns("exact", rolls, threads, timings, false);
}

void simulationFigures(int threads) {
    theory::SimulationRequest request;
    request.rolls = 40;
    request.experiments = 2'000'000;
    request.seed = 7;
    request.threads = threads;
    const double steps = static_cast<double>(request.experiments) * request.rolls;
    std::vector<double> rates, cpuRates;
    for (int i = 0; i < 3; ++i) {
        const Timing t = timingOf([&] { (void)theory::simulate(request); });
        rates.push_back(steps / (t.wallMs / 1e3));
        cpuRates.push_back(steps / (t.cpuMs / 1e3));
    }
    std::printf("  simulation, %2d thread%s: %7.1f M roll-steps/s (median of 3; %.1f M per thread",
                threads, threads == 1 ? " " : "s", bench::median(rates) / 1e6,
                bench::median(rates) / 1e6 / threads);
    if (threads == 1)
        std::printf("; %.1f M per processor second", bench::median(cpuRates) / 1e6);
    std::printf(")\n");
}

} // namespace

int main() {
    const int cores = theory::defaultThreadCount();
    std::printf("Theory: exact results and simulation (%d cores)\n", cores);
    exactOneThread(40, 31);
    exactOneThread(200, 5);
    // One core, two (the four comparisons split in pairs), and every core.
    std::vector<int> counts{1};
    for (int threads : {2, cores})
        if (threads > counts.back())
            counts.push_back(threads);
    for (std::size_t i = 1; i < counts.size(); ++i) {
        exactThreads(40, counts[i], 21);
        exactThreads(200, counts[i], 3);
    }
    for (int threads : counts)
        simulationFigures(threads);
    return 0;
}
