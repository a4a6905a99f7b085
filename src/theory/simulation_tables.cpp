// SPDX-FileCopyrightText: 2026 The parking-experiment authors
// SPDX-License-Identifier: MIT
#include "theory/simulation_tables.h"

#include "theory/free_lot_states.h"
#include "theory/lane_choice.h"

#include <cassert>

namespace theory {

// Checks at compile time that the packed fields have room, then fills the three look-up tables
// once for a given number of rolls. The best-lane solution is built first because both the
// free-lot entries and the per-roll lane bits are worked out with it.
static_assert(FreeEntry::shapeMask >= shapeCount - 1, "every shape fits");
static_assert(FixedEntry::rowMask >= 63 * cars, "every parked set's row fits");
static_assert(MoveCounts::countMask >= maxRolls, "a count never spills into the next");
static_assert(MoveCounts::bits * policies.size() <= 64, "five counts fit one word");

SimulationTables::SimulationTables(int rolls) {
    const FreeLotStates& states = FreeLotStates::all();
    const BestLane best(rolls);
    assert(static_cast<unsigned>(states.size() - 1) * FreeEntry::rowLength <= FreeEntry::rowMask);
    for (int s = 0; s < states.size(); ++s)
        for (int face = 1; face <= cars; ++face) {
            const FreeLotStates::Transition& step = states.transition(s, face);
            for (std::size_t lane = 0; lane < 2; ++lane) {
                const FreeLot& next = states.lot(step.next[lane]);
                const Lane fewer = laneBranches(LaneRule::Fewer, next, 1, best).lanes[0];
                // The push order, arrangement then face then lane, is what makes the index formula
                // hold. pack does not mask its arguments, so freeMoves has to be 0 or 1 or it
                // would spill into the shape.
                free.push_back(FreeEntry::pack(step.next[lane] * FreeEntry::rowLength,
                                               step.freeMoves, static_cast<unsigned>(shapeOf(next)),
                                               static_cast<unsigned>(fewer)));
            }
        }
    for (unsigned parked = 0; parked < 64; ++parked)
        for (int face = 1; face <= cars; ++face) {
            const Step<FixedLot> step =
                fixedStep(FixedLot{static_cast<std::uint8_t>(parked)}, face);
            // Parked set 5 with face 3 lands at 5 * 6 + 2 = 32.
            fixed[parked * cars + static_cast<unsigned>(face - 1)] =
                FixedEntry::pack(step.next.parked * unsigned{cars}, static_cast<unsigned>(step.moves));
        }
    // The extra entry lets rolls left index directly; entry 0 stays 0.
    bestGoesRight.assign(static_cast<std::size_t>(rolls) + 1, 0);
    for (int r = 1; r <= rolls; ++r)
        for (int shape = 0; shape < shapeCount; ++shape)
            if (best.lane(shape, r) == Lane::Right)
                bestGoesRight[static_cast<std::size_t>(r)] |= 1u << shape;
}

} // namespace theory
