// SPDX-FileCopyrightText: 2026 The parking-experiment authors
// SPDX-License-Identifier: MIT
#include "theory/monte_carlo.h"

#include "theory/block_stream.h"
#include "theory/free_lot_states.h"
#include "theory/simulation_tables.h"
#include "theory/student_t.h"
#include "theory/thread_pool.h"

#include <cassert>
#include <cmath>
#include <mutex>

namespace theory {

namespace {

// Plays random classes under the five policies and turns the integer tallies into a mean, a
// confidence interval and a histogram for each. simulate builds the lookup tables once, then its
// threads take block numbers from a shared counter and runBlock plays each block by walking the
// tables, adding to the tally of its own thread. The tallies are merged only after runIndexed
// returns, so they need no locks. Floating point enters only after that merge.
struct Tally {
    std::array<std::uint64_t, policies.size()> sum{};
    std::array<std::uint64_t, policies.size()> sumOfSquares{};
    std::array<std::vector<std::int64_t>, policies.size()> histogram;

    explicit Tally(int rolls) {
        for (auto& h : histogram)
            h.assign(static_cast<std::size_t>(rolls) + 1, 0);
    }
    void add(const Tally& other) {
        for (std::size_t p = 0; p < policies.size(); ++p) {
            sum[p] += other.sum[p];
            sumOfSquares[p] += other.sumOfSquares[p];
            for (std::size_t m = 0; m < histogram[p].size(); ++m)
                histogram[p][m] += other.histogram[p][m];
        }
    }
};

// Plays experiments of one block, with random numbers that depend on seed and block alone. It adds
// to tally without clearing it, so one tally can serve many blocks.
void runBlock(const SimulationTables& tables, int rolls, std::uint64_t seed, std::uint64_t block,
              std::int64_t experiments, Tally& tally) {
    BlockStream stream(seed, block);
    const std::uint32_t* table = tables.free.data();
    const std::uint16_t* fixedTable = tables.fixed.data();
    const std::uint32_t* bestGoesRight = tables.bestGoesRight.data();
    // A row's offset in the table rather than a state's index, so a step needs only additions to
    // find its entry.
    constexpr unsigned empty = FreeLotStates::emptyIndex * FreeEntry::rowLength;
    constexpr int moved = FreeEntry::movedBit;
    for (std::int64_t e = 0; e < experiments; ++e) {
        // Each lot's row in its table; for the `fewer` and `best` rules what their next lane
        // choice looks at, as the entry that led there gave it.
        unsigned fixed = 0, left = empty, fewer = empty, random = empty, best = empty;
        unsigned fewerLane = 0, bestShape = 0; // those of the empty lot
        MoveCounts moves;
        // r counts the rolls left, this one included, as the best rule's decision depends on it.
        for (int r = rolls; r > 0; --r) {
            const BlockStream::Roll roll = stream.roll();
            // Each face has two neighbouring entries, and the lane bit added below picks one:
            // fewerLane, the coin or the bit for bestShape.
            const unsigned column = roll.face * 2;
            const std::uint32_t f = fixedTable[fixed + roll.face];
            const std::uint32_t l = table[left + column];
            const std::uint32_t w = table[fewer + column + fewerLane];
            const std::uint32_t x = table[random + column + roll.coin];
            const std::uint32_t b = table[best + column + (bestGoesRight[r] >> bestShape & 1u)];
            fixed = FixedEntry::row(f);
            left = FreeEntry::row(l);
            fewer = FreeEntry::row(w);
            fewerLane = FreeEntry::fewerLane(w);
            random = FreeEntry::row(x);
            best = FreeEntry::row(b);
            bestShape = FreeEntry::shape(b);
            // Each policy counts in its own part of one word, so a single addition advances all
            // five.
            moves.word += MoveCounts::movedInto<Policy::Fixed, FixedEntry::movedBit>(f) |
                          MoveCounts::movedInto<Policy::FreeLeft, moved>(l) |
                          MoveCounts::movedInto<Policy::FreeFewer, moved>(w) |
                          MoveCounts::movedInto<Policy::FreeRandom, moved>(x) |
                          MoveCounts::movedInto<Policy::FreeBest, moved>(b);
        }
        for (Policy policy : policies) {
            const auto p = static_cast<std::size_t>(policy);
            const unsigned m = moves.count(policy);
            tally.sum[p] += m;
            tally.sumOfSquares[p] += std::uint64_t{m} * m;
            ++tally.histogram[p][m];
        }
    }
}

} // namespace

SimulationResult simulate(const SimulationRequest& request, SimulationProgress* progress) {
    assert(request.rolls >= minRolls && request.rolls <= maxRolls);
    assert(request.experiments >= 2 && request.experiments <= maxExperiments);
    const SimulationTables tables(request.rolls);
    // Rounded up so that a partial block counts: 10000 experiments give 14095 / 4096 = 3 blocks,
    // the last with 10000 - 8192 = 1808.
    const std::int64_t blocks = (request.experiments + simulationBlock - 1) / simulationBlock;
    const int threads = static_cast<int>(std::min<std::int64_t>(
        request.threads > 0 ? request.threads : defaultThreadCount(), blocks));

    // Each thread keeps its own tally and takes the next block to do; sums of integers do
    // not care which thread added what.
    std::vector<Tally> tallies(static_cast<std::size_t>(threads), Tally(request.rolls));
    std::atomic<std::int64_t> nextBlock{0};
    runIndexed(threads, threads, [&](int thread) {
        Tally& tally = tallies[static_cast<std::size_t>(thread)];
        // The increment returns the old value, so no two threads get the same block.
        for (std::int64_t block = nextBlock++; block < blocks; block = nextBlock++) {
            // Looked at only between blocks; a block once begun is played to its end.
            if (progress && progress->cancel.load(std::memory_order_relaxed))
                return;
            const std::int64_t count =
                std::min(simulationBlock, request.experiments - block * simulationBlock);
            runBlock(tables, request.rolls, request.seed, static_cast<std::uint64_t>(block), count,
                     tally);
            if (progress) {
                // The sum comes from the atomic addition itself, so each call reports a different
                // total, though with several threads the calls may overlap or arrive out of order.
                const std::int64_t done = progress->experimentsDone += count;
                if (progress->blockDone)
                    progress->blockDone(done);
            }
        }
    });

    SimulationResult result;
    result.rolls = request.rolls;
    result.experiments = request.experiments;
    result.seed = request.seed;
    // A cancel that arrives after the last block still discards the figures.
    if (progress && progress->cancel.load()) {
        result.cancelled = true;
        return result;
    }
    Tally total(request.rolls);
    for (const Tally& tally : tallies)
        total.add(tally);
    const auto n = static_cast<long double>(request.experiments);
    for (std::size_t p = 0; p < policies.size(); ++p) {
        const long double mean = static_cast<long double>(total.sum[p]) / n;
        // Two classes with 3 and 5 moves give sum 8, squares 34 and mean 4, so (34 - 2 * 16) / 1 =
        // 2. At least two experiments keep the divisor above zero.
        const long double variance =
            (static_cast<long double>(total.sumOfSquares[p]) - n * mean * mean) / (n - 1);
        // Rounding can leave a tiny negative variance when all counts are equal, and its root
        // would be NaN, hence the floor at zero.
        const long double halfWidth =
            static_cast<long double>(studentT975(request.experiments - 1)) *
            std::sqrt(std::max(variance, 0.0L) / n);
        PolicySummary& summary = result.summaries[p];
        summary.mean = static_cast<double>(mean);
        // No class counts fewer than 0 moves, so neither can their mean.
        summary.ci95Low = static_cast<double>(std::max(mean - halfWidth, 0.0L));
        summary.ci95High = static_cast<double>(mean + halfWidth);
        summary.histogram = std::move(total.histogram[p]);
    }
    return result;
}

} // namespace theory
