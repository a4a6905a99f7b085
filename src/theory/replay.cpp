// SPDX-FileCopyrightText: 2026 The parking-experiment authors
// SPDX-License-Identifier: MIT
#include "theory/replay.h"

#include "theory/free_lot_states.h"
#include "theory/pasted_line.h"

#include <algorithm>
#include <cassert>
#include <climits>

namespace theory {

namespace {

// Every play from every arrangement, worked out once: for arrangement s and face f the next
// arrangements are next[begin[s * 6 + f - 1]] up to next[begin[s * 6 + f]], all at the same
// cost, moves[s * 6 + f - 1] (the cost depends only on whether cars stand in front).
struct EveryPlay {
    // The leading 0 lets the first block follow the same rule as the others: `begin` holds one
    // entry more than `moves`, so begin[k + 1] exists for every block k.
    std::vector<std::uint32_t> begin{0};
    std::vector<std::uint16_t> next;
    std::vector<std::uint8_t> moves;

    EveryPlay() {
        const FreeLotStates& states = FreeLotStates::all();
        // The order of these loops is the index: arrangement 2 and face 3 must land in block 2 * 6
        // + 3 - 1 = 14, so arrangements go outside and faces inside, both ascending.
        for (int s = 0; s < states.size(); ++s)
            for (int face = 1; face <= cars; ++face) {
                const std::vector<Step<FreeLot>> steps = everyFreeStep(states.lot(s), face);
                for (const Step<FreeLot>& step : steps) {
                    assert(step.moves == steps.front().moves);
                    next.push_back(static_cast<std::uint16_t>(states.index(step.next)));
                }
                moves.push_back(static_cast<std::uint8_t>(steps.front().moves));
                begin.push_back(static_cast<std::uint32_t>(next.size()));
            }
    }

    static const EveryPlay& all() {
        static const EveryPlay plays;
        return plays;
    }
};

} // namespace

// Carries the set of arrangements reachable so far from roll to roll, with two counts for each,
// instead of following single plays, whose number would multiply with each choice. No faces give
// no rows.
std::vector<ReplayRow> replay(const std::vector<int>& faces) {
    const FreeLotStates& states = FreeLotStates::all();
    const EveryPlay& plays = EveryPlay::all();
    // The least and greatest count with which each arrangement can be reached.
    constexpr int unreached = INT_MAX;
    std::vector<int> least(static_cast<std::size_t>(states.size()), unreached);
    std::vector<int> most(least.size(), INT_MIN);
    std::vector<int> nextLeast(least.size()), nextMost(least.size());
    least[FreeLotStates::emptyIndex] = most[FreeLotStates::emptyIndex] = 0;

    FixedLot fixed;
    int fixedMoves = 0;
    std::vector<ReplayRow> rows;
    for (std::size_t r = 0; r < faces.size(); ++r) {
        const int face = faces[r];
        assert(face >= 1 && face <= cars);
        const Step<FixedLot> fixedNext = fixedStep(fixed, face);
        fixed = fixedNext.next;
        fixedMoves += fixedNext.moves;

        // After a swap these still hold the counts from before the previous roll, which would pass
        // for reachable arrangements.
        std::fill(nextLeast.begin(), nextLeast.end(), unreached);
        std::fill(nextMost.begin(), nextMost.end(), INT_MIN);
        for (std::size_t s = 0; s < least.size(); ++s) {
            // `least` alone tells what is reachable, since both counts are set together. Adding a
            // move to INT_MAX would also overflow.
            if (least[s] == unreached)
                continue;
            const std::size_t at = s * cars + static_cast<std::size_t>(face - 1);
            const int moves = plays.moves[at];
            for (std::uint32_t i = plays.begin[at]; i < plays.begin[at + 1]; ++i) {
                const std::size_t to = plays.next[i];
                // Several plays can meet in one arrangement: arriving with 3 + 1 and 5 + 0 moves
                // leaves a least of 4 and a greatest of 5.
                nextLeast[to] = std::min(nextLeast[to], least[s] + moves);
                nextMost[to] = std::max(nextMost[to], most[s] + moves);
            }
        }
        least.swap(nextLeast);
        most.swap(nextMost);
        // Unreached arrangements hold INT_MAX and INT_MIN, so they win neither search while one
        // arrangement is reachable. Rolls count from 1.
        rows.push_back({static_cast<int>(r) + 1, face, fixedMoves,
                        *std::min_element(least.begin(), least.end()),
                        *std::max_element(most.begin(), most.end())});
    }
    return rows;
}

std::optional<std::vector<int>> parseFaces(std::string_view pasted, std::string& error) {
    return readRecord(pasted, error);
}

} // namespace theory
