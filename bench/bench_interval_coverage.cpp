// SPDX-FileCopyrightText: 2026 The parking-experiment authors
// SPDX-License-Identifier: MIT

// How often the simulation's 95 % interval holds the exact mean, over many seeds, for a few
// classes and for many: the t interval assumes normal counts, and a handful of classes of a
// skewed, whole-numbered count falls short of that. Prints, for every number of classes, the
// share of seeds whose interval held the exact mean, policy by policy, and how often the
// interval had no width at all (every class the same count).
//
//   bench_interval_coverage [seeds, default 4000] [rolls, default 40]
#include "theory/exact.h"
#include "theory/monte_carlo.h"

#include <cstdio>
#include <cstdlib>

int main(int argc, char* argv[]) {
    const int seeds = argc > 1 ? std::atoi(argv[1]) : 4000;
    const int rolls = argc > 2 ? std::atoi(argv[2]) : 40;
    const theory::ExactResults exact = theory::exactResults(rolls);
    std::printf("95 %% interval coverage of the exact mean, %d seeds, %d rolls\n", seeds, rolls);
    std::printf("%8s", "classes");
    for (theory::Policy policy : theory::policies)
        std::printf(" %14.*s", 14, theory::policyName(policy).data());
    std::printf(" %14s\n", "no width");
    for (const std::int64_t classes : {2, 3, 5, 10, 20, 30, 50, 100}) {
        std::array<int, theory::policies.size()> held{};
        int pointIntervals = 0, intervals = 0;
        for (int seed = 1; seed <= seeds; ++seed) {
            const theory::SimulationResult result =
                theory::simulate({rolls, classes, static_cast<std::uint64_t>(seed), 1});
            for (std::size_t p = 0; p < theory::policies.size(); ++p) {
                const theory::PolicySummary& s = result.summaries[p];
                const double mean = exact.distributions[p].mean();
                held[p] += s.ci95Low <= mean && mean <= s.ci95High;
                pointIntervals += s.ci95Low == s.ci95High;
                ++intervals;
            }
        }
        std::printf("%8lld", static_cast<long long>(classes));
        for (int h : held)
            std::printf(" %13.1f%%", 100.0 * h / seeds);
        std::printf(" %13.1f%%\n", 100.0 * pointIntervals / intervals);
    }
}
