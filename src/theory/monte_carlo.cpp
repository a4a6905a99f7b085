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

    // Uniform 0 to 5 from 32 random bits, rejecting the four values that would bias it.
    int face() {
        for (;;) {
            if (halves_ == 0) {
                word_ = next();
                halves_ = 2;
            }
            const std::uint64_t product = (word_ & 0xFFFF'FFFFu) * cars;
            word_ >>= 32;
            --halves_;
            if ((product & 0xFFFF'FFFFu) >= (std::uint64_t{1} << 32) % cars)
                return static_cast<int>(product >> 32);
        }
    }

    bool coin() {
        if (bitsLeft_ == 0) {
            bits_ = next();
            bitsLeft_ = 64;
        }
        --bitsLeft_;
        const bool bit = bits_ & 1u;
        bits_ >>= 1;
        return bit;
    }

private:
    static std::uint64_t rotl(std::uint64_t x, int k) { return (x << k) | (x >> (64 - k)); }

    std::array<std::uint64_t, 4> s_{};
    std::uint64_t word_ = 0;
    int halves_ = 0;
    std::uint64_t bits_ = 0;
    int bitsLeft_ = 0;
};

// The rules flattened into lookup tables for the inner loop: the free lot's next
// arrangement in the low 15 bits and its move in the top bit, by arrangement, face and lane.
struct Tables {
    std::vector<std::uint16_t> free;             // [state * 12 + (face - 1) * 2 + lane]
    std::vector<std::uint8_t> fewerLane;         // [state]
    std::vector<std::uint8_t> shape;             // [state]
    std::array<std::uint8_t, 64 * cars> fixed{}; // next parked set | move << 7
    std::vector<std::array<std::uint8_t, shapeCount>> bestLane; // [remaining rolls][shape]

    explicit Tables(int rolls) {
        const FreeLotStates& states = FreeLotStates::all();
        const BestLane best(rolls);
        for (int s = 0; s < states.size(); ++s) {
            const FreeLot& lot = states.lot(s);
            for (int face = 1; face <= cars; ++face) {
                const FreeLotStates::Transition& step = states.transition(s, face);
                for (int lane = 0; lane < 2; ++lane)
                    free.push_back(static_cast<std::uint16_t>(
                        step.next[static_cast<std::size_t>(lane)] | step.freeMoves << 15));
            }
            fewerLane.push_back(
                static_cast<std::uint8_t>(laneBranches(LaneRule::Fewer, lot, 1, best).lanes[0]));
            shape.push_back(static_cast<std::uint8_t>(shapeOf(lot)));
        }
        for (int parked = 0; parked < 64; ++parked)
            for (int face = 1; face <= cars; ++face) {
                const Step<FixedLot> step =
                    fixedStep(FixedLot{static_cast<std::uint8_t>(parked)}, face);
                fixed[static_cast<std::size_t>(parked * cars + face - 1)] =
                    static_cast<std::uint8_t>(step.next.parked | step.moves << 7);
            }
        bestLane.resize(static_cast<std::size_t>(rolls) + 1);
        for (int r = 1; r <= rolls; ++r)
            for (int sh = 0; sh < shapeCount; ++sh)
                bestLane[static_cast<std::size_t>(r)][static_cast<std::size_t>(sh)] =
                    static_cast<std::uint8_t>(best.lane(sh, r));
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
    const std::uint16_t* freeTable = tables.free.data();
    for (std::int64_t e = 0; e < experiments; ++e) {
        unsigned fixed = 0;
        unsigned left = FreeLotStates::emptyIndex, fewer = left, random = left, best = left;
        std::array<unsigned, policies.size()> moves{};
        for (int r = rolls; r > 0; --r) {
            const int face = stream.face();
            const unsigned f = tables.fixed[fixed * cars + static_cast<unsigned>(face)];
            fixed = f & 0x3Fu;
            moves[0] += f >> 7;
            const unsigned column = static_cast<unsigned>(face) * 2;
            const unsigned l = freeTable[left * 12 + column];
            const unsigned w = freeTable[fewer * 12 + column + tables.fewerLane[fewer]];
            const unsigned x = freeTable[random * 12 + column + (stream.coin() ? 1u : 0u)];
            const unsigned b =
                freeTable[best * 12 + column +
                          tables.bestLane[static_cast<std::size_t>(r)][tables.shape[best]]];
            left = l & 0x7FFFu;
            fewer = w & 0x7FFFu;
            random = x & 0x7FFFu;
            best = b & 0x7FFFu;
            moves[1] += l >> 15;
            moves[2] += w >> 15;
            moves[3] += x >> 15;
            moves[4] += b >> 15;
        }
        for (std::size_t p = 0; p < policies.size(); ++p) {
            tally.sum[p] += moves[p];
            tally.sumOfSquares[p] += std::uint64_t{moves[p]} * moves[p];
            ++tally.histogram[p][moves[p]];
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
            if (progress)
                progress->experimentsDone += count;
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
