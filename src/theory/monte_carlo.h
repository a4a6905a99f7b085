// SPDX-FileCopyrightText: 2026 The parking-experiment authors
// SPDX-License-Identifier: MIT
#pragma once

#include "theory/policy.h"

#include <array>
#include <atomic>
#include <cstdint>
#include <functional>
#include <vector>

namespace theory {

// Simulated classes: each experiment rolls the die `rolls` times and plays every policy on
// the same rolls. Experiments run in blocks of a fixed size, each block with a random
// stream of its own made from the seed and the block's number, and the tallies are sums of
// integers; so a seed gives the same result on any number of threads.
struct SimulationRequest {
    int rolls = 40;
    std::int64_t experiments = 10000;
    std::uint64_t seed = 1;
    int threads = 0; // 0: one per core
};

struct PolicySummary {
    double mean = 0.0;
    // The 95 % interval of the mean: mean ± t standard errors, the standard error from the
    // sample variance (divided by n - 1) and t Student's for n - 1 degrees of freedom (1.96
    // for many experiments, more for a few), its lower end never below 0. It is exact only as
    // the experiments grow many: for 2 classes of 40 rolls it held the exact mean in 87 to
    // 93 % of 20,000 seeds, of 10 rolls in 69 to 84 % (bench_interval_coverage).
    double ci95Low = 0.0;
    double ci95High = 0.0;
    std::vector<std::int64_t> histogram; // experiments by number of moves, 0 to rolls
    bool operator==(const PolicySummary&) const = default;
};

struct SimulationResult {
    int rolls = 0;
    std::int64_t experiments = 0;
    std::uint64_t seed = 0;
    bool cancelled = false;
    std::array<PolicySummary, policies.size()> summaries;

    const PolicySummary& summary(Policy policy) const {
        return summaries[static_cast<std::size_t>(policy)];
    }
};

// Lets another thread follow a running simulation and stop it early.
struct SimulationProgress {
    std::atomic<std::int64_t> experimentsDone{0};
    std::atomic<bool> cancel{false};
    // Told the experiments done so far after each block, on the thread that ran it: for a
    // front end with no second thread that could watch `experimentsDone`.
    std::function<void(std::int64_t)> blockDone;
};

inline constexpr std::int64_t simulationBlock = 4096;
inline constexpr std::int64_t maxExperiments = 1'000'000'000;

// rolls 1 to 200, experiments 2 to maxExperiments. A cancelled run returns `cancelled` and
// no figures.
SimulationResult simulate(const SimulationRequest& request, SimulationProgress* progress = nullptr);

} // namespace theory
