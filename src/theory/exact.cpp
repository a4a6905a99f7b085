// SPDX-FileCopyrightText: 2026 The parking-experiment authors
// SPDX-License-Identifier: MIT
#include "theory/exact.h"

#include "theory/free_lot_states.h"
#include "theory/joint_rows.h"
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
//
// These two loops are nearly all of the time. Told that their rows never overlap (the
// compiler cannot see that across seven pointers, so it would not vectorise the six-way
// loop) and built for AVX2 beside the baseline, the one chosen when the program starts, they
// make the exact results 1.2 to 1.4 times as fast as plain loops; bench_theory times both
// ways, building a second copy of this library with THEORY_PLAIN_KERNELS.
#if defined(__GNUC__) && defined(__x86_64__) && defined(__linux__) && !defined(__clang__) &&       \
    !defined(THEORY_PLAIN_KERNELS)
#define THEORY_VECTOR_CLONES __attribute__((target_clones("arch=haswell", "default")))
#else
#define THEORY_VECTOR_CLONES
#endif
#ifdef THEORY_PLAIN_KERNELS
#define THEORY_RESTRICT
#else
#define THEORY_RESTRICT __restrict
#endif

THEORY_VECTOR_CLONES
void spreadSix(double* THEORY_RESTRICT from, int count, double* THEORY_RESTRICT a,
               double* THEORY_RESTRICT b, double* THEORY_RESTRICT c, double* THEORY_RESTRICT d,
               double* THEORY_RESTRICT e, double* THEORY_RESTRICT f, const double* weights) {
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
void spreadOne(const double* THEORY_RESTRICT from, int count, double* THEORY_RESTRICT into,
               double weight) {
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
// too) with the distribution of d = fixed moves - free moves, as rows laid out by `RowLayout`; the
// rows stay only as wide as what remains open, to stay in the cache. A state and its mirror
// share one row.
Comparison compare(LaneRule rule, int rolls, const BestLane& best) {
    assert(rolls >= minRolls && rolls <= maxRolls);
    const FreeLotStates& states = FreeLotStates::all();
    const JointStates joint = jointStates(states, rule == LaneRule::Random);
    const std::size_t count = joint.arrangement.size();
    int widest = 1;
    for (int t = 0; t <= rolls; ++t)
        widest = std::max(widest, RowLayout::around(DifferenceBounds::after(t, rolls)).width);
    std::vector<double> now(count * static_cast<std::size_t>(widest), 0.0);
    std::vector<double> next(now.size(), 0.0);
    std::vector<char> reached(count, 0), nextReached(reached);

    RowLayout layout; // of `now`
    now[layout.at(FreeLotStates::emptyIndex, 0)] = 1.0;
    reached[FreeLotStates::emptyIndex] = 1;
    Comparison result;
    for (int t = 0; t < rolls; ++t) {
        const DifferenceBounds bounds = DifferenceBounds::after(t, rolls);
        const RowLayout nextLayout = RowLayout::around(bounds);
        const int span = bounds.span();
        for (std::size_t s = 0; s < count; ++s) {
            if (!reached[s])
                continue;
            reached[s] = 0;
            // Every arriving car of a state goes the same way: the rules look at the lane
            // counts only.
            const LaneBranches branches =
                laneBranches(rule, states.lot(joint.arrangement[s]), rolls - t, best);
            const Fan& fan = joint.fans[s][branches.lanes[0] == Lane::Right ? 1 : 0];
            // The row's first open entry, d = -lowest, lands in its target row shifted by delta.
            std::array<double*, 2 * cars> into;
            for (std::size_t i = 0; i < static_cast<std::size_t>(fan.edges); ++i) {
                into[i] = next.data() + nextLayout.at(fan.target[i], fan.delta[i] - bounds.lowest);
                nextReached[fan.target[i]] = 1;
            }
            double* source = now.data() + layout.at(s, -bounds.lowest);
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

        // Beyond the new bounds, in the spare entries or up to one further in, lies settled
        // mass or nothing.
        const DifferenceBounds nextBounds = DifferenceBounds::after(t + 1, rolls);
        for (std::size_t s = 0; s < count; ++s) {
            if (!nextReached[s])
                continue;
            for (int d = nextBounds.highest + 1; d <= bounds.highest + 1; ++d) {
                result.fixedMore += next[nextLayout.at(s, d)];
                next[nextLayout.at(s, d)] = 0.0;
            }
            for (int d = nextBounds.lowest + 1; d <= bounds.lowest + 1; ++d) {
                result.freeMore += next[nextLayout.at(s, -d)];
                next[nextLayout.at(s, -d)] = 0.0;
            }
        }
        now.swap(next);
        reached.swap(nextReached);
        layout = nextLayout;
    }
    // After the last roll d >= 0 remains; its sign is the answer.
    const DifferenceBounds last = DifferenceBounds::after(rolls, rolls);
    for (std::size_t s = 0; s < count; ++s) {
        if (!reached[s])
            continue;
        result.equal += now[layout.at(s, 0)];
        for (int d = 1; d <= last.highest; ++d)
            result.fixedMore += now[layout.at(s, d)];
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
