// SPDX-FileCopyrightText: 2026 The parking-experiment authors
// SPDX-License-Identifier: MIT
#include "theory/exact.h"

#include "theory/free_lot_states.h"
#include "theory/thread_pool.h"

#include <algorithm>
#include <cassert>

namespace theory {

double Distribution::mean() const {
    double sum = 0.0;
    for (std::size_t m = 0; m < probability.size(); ++m)
        sum += static_cast<double>(m) * probability[m];
    return sum;
}

double Distribution::atMost(int moves) const {
    double sum = 0.0;
    for (int m = 0; m <= moves && m < static_cast<int>(probability.size()); ++m)
        sum += probability[static_cast<std::size_t>(m)];
    return std::min(sum, 1.0);
}

namespace {

constexpr double faceWeight = 1.0 / cars;

// The moves so far by state of a small chain, rolled forward one roll at a time.
// `edges(state, remainingRolls, emit)` calls emit(next, moves, weight) for every outcome.
template <class Edges> Distribution chainDistribution(int states, int rolls, Edges edges) {
    assert(rolls >= minRolls && rolls <= maxRolls);
    const std::size_t width = static_cast<std::size_t>(rolls) + 1;
    std::vector<double> now(static_cast<std::size_t>(states) * width, 0.0);
    std::vector<double> next(now.size());
    now[0] = 1.0; // state 0 is the empty lot, with no moves yet
    for (int t = 0; t < rolls; ++t) {
        std::fill(next.begin(), next.end(), 0.0);
        for (int s = 0; s < states; ++s) {
            const double* from = &now[static_cast<std::size_t>(s) * width];
            edges(s, rolls - t, [&](int to, int moves, double weight) {
                double* into = &next[static_cast<std::size_t>(to) * width];
                for (int m = 0; m + moves <= t + 1 && m <= t; ++m)
                    into[m + moves] += weight * from[m];
            });
        }
        now.swap(next);
    }
    Distribution result{std::vector<double>(width, 0.0)};
    for (int s = 0; s < states; ++s)
        for (std::size_t m = 0; m < width; ++m)
            result.probability[m] += now[static_cast<std::size_t>(s) * width + m];
    return result;
}

} // namespace

Distribution fixedDistribution(int rolls) {
    return chainDistribution(1 << cars, rolls, [](int parked, int, auto emit) {
        for (int face = 1; face <= cars; ++face) {
            const Step<FixedLot> step =
                fixedStep(FixedLot{static_cast<std::uint8_t>(parked)}, face);
            emit(step.next.parked, step.moves, faceWeight);
        }
    });
}

Distribution freeDistribution(LaneRule rule, int rolls, const BestLane& best) {
    return chainDistribution(shapeCount, rolls, [&](int shape, int remaining, auto emit) {
        if (!isValidShape(shape))
            return;
        const FreeLot lot = lotOfShape(shape);
        for (int face = 1; face <= cars; ++face) {
            if (!needsLaneChoice(lot, face)) {
                const Step<FreeLot> step = freeStep(lot, face, Lane::Left);
                emit(shapeOf(step.next), step.moves, faceWeight);
                continue;
            }
            const LaneBranches branches = laneBranches(rule, lot, remaining, best);
            for (int b = 0; b < branches.count; ++b) {
                const Step<FreeLot> step = freeStep(lot, face, branches.lanes[b]);
                emit(shapeOf(step.next), step.moves, faceWeight * branches.weights[b]);
            }
        }
    });
}

namespace {

// The inner loop of the comparison: one row of the joint process spread over the rows it
// leads to, six at once (one per face) and any extra lane branches one at a time. The six-way
// spread runs last and leaves the source row zero for the roll after next.
#if defined(__GNUC__) && defined(__x86_64__) && defined(__linux__) && !defined(__clang__)
#define THEORY_VECTOR_CLONES __attribute__((target_clones("arch=haswell", "default")))
#else
#define THEORY_VECTOR_CLONES
#endif

THEORY_VECTOR_CLONES
void spreadSix(double* __restrict from, int count, double* __restrict a, double* __restrict b,
               double* __restrict c, double* __restrict d, double* __restrict e,
               double* __restrict f, const double* weights) {
    const double wa = weights[0], wb = weights[1], wc = weights[2];
    const double wd = weights[3], we = weights[4], wf = weights[5];
    for (int i = 0; i < count; ++i) {
        const double v = from[i];
        from[i] = 0.0;
        a[i] += wa * v;
        b[i] += wb * v;
        c[i] += wc * v;
        d[i] += wd * v;
        e[i] += we * v;
        f[i] += wf * v;
    }
}

THEORY_VECTOR_CLONES
void spreadOne(const double* __restrict from, int count, double* __restrict into, double weight) {
    for (int i = 0; i < count; ++i)
        into[i] += weight * from[i];
}

} // namespace

namespace {

// Where one row of the joint process goes in one roll: a target row and a change of d for
// every outcome, by the lane that arriving cars take. Under `random` both lanes are outcomes.
struct Fan {
    std::array<std::uint16_t, 2 * cars> target{};
    std::array<std::int8_t, 2 * cars> delta{};
    std::array<double, 2 * cars> weight{};
    int edges = 0;
    bool distinct = true; // no two edges into one row, so the six-way spread may take them
};

// The states the comparison follows, one of each mirror pair, numbered from 0 (the empty
// lot, its own mirror), with where each goes by the lane of an arriving car.
struct JointStates {
    std::vector<int> arrangement;         // by joint state
    std::vector<std::array<Fan, 2>> fans; // by joint state and lane
};

JointStates jointStates(const FreeLotStates& states, bool random) {
    JointStates joint;
    std::vector<int> number(static_cast<std::size_t>(states.size()), -1);
    for (int s = 0; s < states.size(); ++s) {
        const int representative = std::min(s, states.mirror(s));
        if (number[static_cast<std::size_t>(representative)] < 0) {
            number[static_cast<std::size_t>(representative)] =
                static_cast<int>(joint.arrangement.size());
            joint.arrangement.push_back(representative);
        }
        number[static_cast<std::size_t>(s)] = number[static_cast<std::size_t>(representative)];
    }
    assert(number[FreeLotStates::emptyIndex] == 0);
    joint.fans.resize(joint.arrangement.size());
    for (std::size_t j = 0; j < joint.arrangement.size(); ++j) {
        const int s = joint.arrangement[j];
        for (std::size_t lane = 0; lane < 2; ++lane) {
            Fan& fan = joint.fans[j][lane];
            // Two outcomes into one joint state with one change of d are one edge.
            auto add = [&fan](int target, int delta, double weight) {
                for (int i = 0; i < fan.edges; ++i) {
                    const auto at = static_cast<std::size_t>(i);
                    if (fan.target[at] != target)
                        continue;
                    if (fan.delta[at] == delta) {
                        fan.weight[at] += weight;
                        return;
                    }
                    fan.distinct = false;
                }
                const auto at = static_cast<std::size_t>(fan.edges++);
                fan.target[at] = static_cast<std::uint16_t>(target);
                fan.delta[at] = static_cast<std::int8_t>(delta);
                fan.weight[at] = weight;
            };
            for (int face = 1; face <= cars; ++face) {
                const FreeLotStates::Transition& step = states.transition(s, face);
                const int delta = step.fixedMoves - step.freeMoves;
                auto joined = [&number](int arrangement) {
                    return number[static_cast<std::size_t>(arrangement)];
                };
                if (random && step.laneChoice) {
                    add(joined(step.next[0]), delta, faceWeight / 2);
                    add(joined(step.next[1]), delta, faceWeight / 2);
                } else {
                    add(joined(step.next[step.laneChoice ? lane : 0]), delta, faceWeight);
                }
            }
        }
    }
    return joint;
}

} // namespace

// The joint process on the same rolls: the free-lot arrangement (which fixes the fixed lot
// too) with the distribution of d = fixed moves - free moves, d from -low to high.
//
// A roll changes d by at most one, and the free lot only pays when a car leaves, which is
// at most half the rolls so far and at most (6 + r) / 2 of r rolls to come. So after t of n
// rolls, with r = n - t to come, d >= -t/2; once d < -r the fixed lot cannot catch up, and
// once d > (6 + r) / 2 the free lot cannot: that settled mass is tallied and dropped. The
// rows are laid out only as wide as what remains, to stay in the cache. A state and its
// mirror share one row.
Comparison compare(LaneRule rule, int rolls, const BestLane& best) {
    assert(rolls >= minRolls && rolls <= maxRolls);
    const FreeLotStates& states = FreeLotStates::all();
    const JointStates joint = jointStates(states, rule == LaneRule::Random);
    const std::size_t count = joint.arrangement.size();
    auto lowAfter = [rolls](int t) { return std::min(t / 2, rolls - t); };
    auto highAfter = [rolls](int t) { return std::min(t, (cars + rolls - t) / 2); };
    int widest = 0;
    for (int t = 0; t <= rolls; ++t)
        widest = std::max(widest, lowAfter(t) + highAfter(t) + 3);
    std::vector<double> now(count * static_cast<std::size_t>(widest), 0.0);
    std::vector<double> next(now.size(), 0.0);
    std::vector<char> reached(count, 0), nextReached(reached);

    // Entry d of row s lies at s * width + centre + d; the layout of `now`:
    int width = 1;
    int centre = 0;
    now[FreeLotStates::emptyIndex] = 1.0;
    reached[FreeLotStates::emptyIndex] = 1;
    Comparison result;
    for (int t = 0; t < rolls; ++t) {
        const int remaining = rolls - t;
        const int low = lowAfter(t);
        const int high = highAfter(t);
        const int span = low + high + 1;
        const int nextCentre = low + 1;
        const int nextWidth = low + high + 3;
        // A row's first entry (d = -low) lands here in its target row, shifted by delta.
        double* const base = next.data() + nextCentre - low;
        for (std::size_t s = 0; s < count; ++s) {
            if (!reached[s])
                continue;
            reached[s] = 0;
            // Every arriving car of a state goes the same way: the rules look at the lane
            // counts only.
            const LaneBranches branches =
                laneBranches(rule, states.lot(joint.arrangement[s]), remaining, best);
            const Fan& fan = joint.fans[s][branches.lanes[0] == Lane::Right ? 1 : 0];
            std::array<double*, 2 * cars> into;
            for (std::size_t i = 0; i < static_cast<std::size_t>(fan.edges); ++i) {
                into[i] =
                    base + static_cast<std::ptrdiff_t>(fan.target[i]) * nextWidth + fan.delta[i];
                nextReached[fan.target[i]] = 1;
            }
            double* source = now.data() + s * static_cast<std::size_t>(width) + centre - low;
            if (fan.distinct && fan.edges >= cars) {
                for (std::size_t i = cars; i < static_cast<std::size_t>(fan.edges); ++i)
                    spreadOne(source, span, into[i], fan.weight[i]);
                spreadSix(source, span, into[0], into[1], into[2], into[3], into[4], into[5],
                          fan.weight.data());
            } else {
                for (std::size_t i = 0; i < static_cast<std::size_t>(fan.edges); ++i)
                    spreadOne(source, span, into[i], fan.weight[i]);
                std::fill(source, source + span, 0.0);
            }
        }

        // Beyond the new bounds lies settled mass, or nothing.
        const int nextLow = lowAfter(t + 1);
        const int nextHigh = highAfter(t + 1);
        for (std::size_t s = 0; s < count; ++s) {
            if (!nextReached[s])
                continue;
            double* entries = next.data() + s * static_cast<std::size_t>(nextWidth) + nextCentre;
            for (int d = nextHigh + 1; d <= high + 1; ++d) {
                result.fixedMore += entries[d];
                entries[d] = 0.0;
            }
            for (int d = nextLow + 1; d <= low + 1; ++d) {
                result.freeMore += entries[-d];
                entries[-d] = 0.0;
            }
        }
        now.swap(next);
        reached.swap(nextReached);
        width = nextWidth;
        centre = nextCentre;
    }
    // After the last roll d >= 0 remains; its sign is the answer.
    for (std::size_t s = 0; s < count; ++s) {
        if (!reached[s])
            continue;
        const double* entries = now.data() + s * static_cast<std::size_t>(width) + centre;
        result.equal += entries[0];
        for (int d = 1; d <= highAfter(rolls); ++d)
            result.fixedMore += entries[d];
    }
    return result;
}

ExactResults exactResults(int rolls, int threads) {
    ExactResults results;
    results.rolls = rolls;
    const BestLane best(rolls);
    results.distributions[static_cast<std::size_t>(Policy::Fixed)] = fixedDistribution(rolls);
    for (LaneRule rule : laneRules)
        results.distributions[static_cast<std::size_t>(freePolicy(rule))] =
            freeDistribution(rule, rolls, best);
    // The random rule branches most, so it starts first.
    constexpr std::array<LaneRule, 4> costliestFirst{LaneRule::Random, LaneRule::Left,
                                                     LaneRule::Fewer, LaneRule::Best};
    runIndexed(static_cast<int>(costliestFirst.size()), threads, [&](int i) {
        const LaneRule rule = costliestFirst[static_cast<std::size_t>(i)];
        results.comparisons[static_cast<std::size_t>(rule)] = compare(rule, rolls, best);
    });
    return results;
}

} // namespace theory
