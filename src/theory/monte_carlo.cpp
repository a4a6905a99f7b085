// SPDX-FileCopyrightText: 2026 The parking-experiment authors
// SPDX-License-Identifier: MIT
#include "theory/monte_carlo.h"

#include "theory/free_lot_states.h"
#include "theory/lane_choice.h"
#include "theory/thread_pool.h"

#include <cassert>
#include <cmath>
#include <mutex>

namespace theory {

namespace {

std::uint64_t splitMix64(std::uint64_t& x) {
    std::uint64_t z = (x += 0x9E3779B97F4A7C15u);
    z = (z ^ (z >> 30)) * 0xBF58476D1CE4E5B9u;
    z = (z ^ (z >> 27)) * 0x94D049BB133111EBu;
    return z ^ (z >> 31);
}

// xoshiro256**, seeded through SplitMix64 from the seed and the block number.
class BlockStream {
public:
    BlockStream(std::uint64_t seed, std::uint64_t block) {
        std::uint64_t x = seed ^ splitMix64(block);
        for (auto& word : s_)
            word = splitMix64(x);
    }

    std::uint64_t next() {
        const std::uint64_t result = rotl(s_[1] * 5, 7) * 9;
        const std::uint64_t t = s_[1] << 17;
        s_[2] ^= s_[0];
        s_[3] ^= s_[1];
        s_[1] ^= s_[2];
        s_[0] ^= s_[3];
        s_[2] ^= t;
        s_[3] = rotl(s_[3], 45);
        return result;
    }

    // One roll from one 64-bit word: the face, 0 to 5, from the low 32 bits, rejecting the
    // four values that would bias it; the coin of the random lane rule from the top bit.
    struct Roll {
        unsigned face;
        unsigned coin;
    };
    Roll roll() {
        for (;;) {
            const std::uint64_t word = next();
            const std::uint64_t product = (word & 0xFFFF'FFFFu) * cars;
            if ((product & 0xFFFF'FFFFu) >= (std::uint64_t{1} << 32) % cars)
                return {static_cast<unsigned>(product >> 32), static_cast<unsigned>(word >> 63)};
        }
    }

private:
    static std::uint64_t rotl(std::uint64_t x, int k) { return (x << k) | (x >> (64 - k)); }

    std::array<std::uint64_t, 4> s_{};
};

// The rules flattened into one look-up table for the inner loop, by arrangement, face and
// lane: [state * 12 + (face - 1) * 2 + lane]. An entry holds the next arrangement already
// multiplied by 12 (bits 0-15), the move (bit 16), the next arrangement's shape (bits 17-20)
// and the lane the `fewer` rule takes there (bit 21). Bit `shape` of laneMask[remaining
// rolls] says whether the `best` rule sends an arriving car right.
struct Tables {
    static constexpr unsigned rowOf = 2 * cars;
    std::vector<std::uint32_t> free;
    std::array<std::uint16_t, 64 * cars> fixed{}; // next parked set * 6 | move << 12
    std::vector<std::uint32_t> laneMask;

    explicit Tables(int rolls) {
        const FreeLotStates& states = FreeLotStates::all();
        const BestLane best(rolls);
        for (int s = 0; s < states.size(); ++s) {
            for (int face = 1; face <= cars; ++face) {
                const FreeLotStates::Transition& step = states.transition(s, face);
                for (std::size_t lane = 0; lane < 2; ++lane) {
                    const FreeLot& next = states.lot(step.next[lane]);
                    const Lane fewer = laneBranches(LaneRule::Fewer, next, 1, best).lanes[0];
                    free.push_back(step.next[lane] * rowOf | std::uint32_t{step.freeMoves} << 16 |
                                   static_cast<std::uint32_t>(shapeOf(next)) << 17 |
                                   static_cast<std::uint32_t>(fewer) << 21);
                }
            }
        }
        for (int parked = 0; parked < 64; ++parked)
            for (int face = 1; face <= cars; ++face) {
                const Step<FixedLot> step =
                    fixedStep(FixedLot{static_cast<std::uint8_t>(parked)}, face);
                fixed[static_cast<std::size_t>(parked * cars + face - 1)] =
                    static_cast<std::uint16_t>(step.next.parked * cars | step.moves << 12);
            }
        laneMask.assign(static_cast<std::size_t>(rolls) + 1, 0);
        for (int r = 1; r <= rolls; ++r)
            for (int sh = 0; sh < shapeCount; ++sh)
                if (best.lane(sh, r) == Lane::Right)
                    laneMask[static_cast<std::size_t>(r)] |= 1u << sh;
    }
};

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

void runBlock(const Tables& tables, int rolls, std::uint64_t seed, std::uint64_t block,
              std::int64_t experiments, Tally& tally) {
    BlockStream stream(seed, block);
    const std::uint32_t* table = tables.free.data();
    const std::uint16_t* fixedTable = tables.fixed.data();
    const std::uint32_t* laneMask = tables.laneMask.data();
    constexpr unsigned empty = FreeLotStates::emptyIndex * Tables::rowOf;
    for (std::int64_t e = 0; e < experiments; ++e) {
        unsigned fixed = 0, left = empty, fewer = empty, random = empty, best = empty;
        unsigned fewerLane = 0, bestShape = 0; // those of the empty lot
        // The five counts in one word, twelve bits each (at most 200 moves), to leave the
        // registers to the states and the random stream.
        std::uint64_t moves = 0;
        for (int r = rolls; r > 0; --r) {
            const BlockStream::Roll roll = stream.roll();
            const unsigned f = fixedTable[fixed + roll.face];
            const unsigned column = roll.face * 2;
            const std::uint32_t l = table[left + column];
            const std::uint32_t w = table[fewer + column + fewerLane];
            const std::uint32_t x = table[random + column + roll.coin];
            const std::uint32_t b = table[best + column + ((laneMask[r] >> bestShape) & 1u)];
            fixed = f & 0xFFFu;
            left = l & 0xFFFFu;
            fewer = w & 0xFFFFu;
            fewerLane = (w >> 21) & 1u;
            random = x & 0xFFFFu;
            best = b & 0xFFFFu;
            bestShape = (b >> 17) & 0xFu;
            constexpr std::uint32_t moved = 1u << 16;
            moves += (f >> 12) | std::uint64_t{l & moved} >> 4 | std::uint64_t{w & moved} << 8 |
                     std::uint64_t{x & moved} << 20 | std::uint64_t{b & moved} << 32;
        }
        for (std::size_t p = 0; p < policies.size(); ++p) {
            const auto m = static_cast<unsigned>(moves >> (12 * p) & 0xFFFu);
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
    const Tables tables(request.rolls);
    const std::int64_t blocks = (request.experiments + simulationBlock - 1) / simulationBlock;
    const int threads = static_cast<int>(std::min<std::int64_t>(
        request.threads > 0 ? request.threads : defaultThreadCount(), blocks));

    // Each thread keeps its own tally and takes the next block to do; sums of integers do
    // not care which thread added what.
    std::vector<Tally> tallies(static_cast<std::size_t>(threads), Tally(request.rolls));
    std::atomic<std::int64_t> nextBlock{0};
    runIndexed(threads, threads, [&](int thread) {
        Tally& tally = tallies[static_cast<std::size_t>(thread)];
        for (std::int64_t block = nextBlock++; block < blocks; block = nextBlock++) {
            if (progress && progress->cancel.load(std::memory_order_relaxed))
                return;
            const std::int64_t count =
                std::min(simulationBlock, request.experiments - block * simulationBlock);
            runBlock(tables, request.rolls, request.seed, static_cast<std::uint64_t>(block), count,
                     tally);
            if (progress) {
                const std::int64_t done = progress->experimentsDone += count;
                if (progress->blockDone)
                    progress->blockDone(done);
            }
        }
    });

    SimulationResult result;
    result.rolls = request.rolls;
    result.experiments = request.experiments;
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
        const long double variance =
            (static_cast<long double>(total.sumOfSquares[p]) - n * mean * mean) / (n - 1);
        const long double halfWidth = 1.96L * std::sqrt(std::max(variance, 0.0L) / n);
        PolicySummary& summary = result.summaries[p];
        summary.mean = static_cast<double>(mean);
        summary.ci95Low = static_cast<double>(mean - halfWidth);
        summary.ci95High = static_cast<double>(mean + halfWidth);
        summary.histogram = std::move(total.histogram[p]);
    }
    return result;
}

} // namespace theory
