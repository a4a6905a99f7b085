// SPDX-FileCopyrightText: 2026 The parking-experiment authors
// SPDX-License-Identifier: MIT
#pragma once

#include "theory/lane_choice.h"
#include "theory/policy.h"

#include <array>
#include <vector>

namespace theory {

// probability[m] is the chance of exactly m moves; m runs from 0 to the number of rolls.
struct Distribution {
    std::vector<double> probability;

    double mean() const;
    // The chance of at most `moves` moves.
    double atMost(int moves) const;
};

// Exact distributions of the moves after `rolls` rolls (1 to 200), starting empty.
Distribution fixedDistribution(int rolls);
Distribution freeDistribution(LaneRule rule, int rolls, const BestLane& best);

// On the same rolls: the chances that fixed bays need more, as many, or fewer moves than
// packing from the back under `rule`.
struct Comparison {
    double fixedMore = 0.0;
    double equal = 0.0;
    double freeMore = 0.0;
};
Comparison compare(LaneRule rule, int rolls, const BestLane& best);

// Everything exact at once, by policy and by lane rule.
struct ExactResults {
    int rolls = 0;
    std::array<Distribution, policies.size()> distributions;
    std::array<Comparison, laneRules.size()> comparisons;

    const Distribution& distribution(Policy policy) const {
        return distributions[static_cast<std::size_t>(policy)];
    }
    const Comparison& comparison(LaneRule rule) const {
        return comparisons[static_cast<std::size_t>(rule)];
    }
};
// The comparisons are the costly part; they run on up to `threads` threads.
ExactResults exactResults(int rolls, int threads = 0);

} // namespace theory
