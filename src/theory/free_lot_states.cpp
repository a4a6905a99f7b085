// SPDX-FileCopyrightText: 2026 The parking-experiment authors
// SPDX-License-Identifier: MIT
#include "theory/free_lot_states.h"

#include <cassert>
#include <limits>

namespace theory {

namespace {

// Three bits a bay, deepest bay first.
std::size_t keyOf(const FreeLot& lot) {
    // An empty bay adds three zero bits, so the counts need not be part of the key; this holds
    // because freeStep zeroes every bay it vacates. Car 1 alone in the deepest left bay gives 1 <<
    // 15.
    std::size_t key = 0;
    for (int lane = 0; lane < 2; ++lane)
        for (int i = 0; i < laneDepth; ++i)
            key = key << 3 | lot.cars[lane][i];
    return key;
}

constexpr std::size_t keyCount = std::size_t{1} << (3 * 2 * laneDepth);
constexpr std::uint16_t noIndex = std::numeric_limits<std::uint16_t>::max();

} // namespace

// The order within the lanes is dropped: cars 1 and 3 give 0b101 wherever they stand.
FixedLot fixedLotOf(const FreeLot& lot) {
    FixedLot fixed;
    for (int lane = 0; lane < 2; ++lane)
        for (int i = 0; i < lot.counts[lane]; ++i)
            fixed.parked |= static_cast<std::uint8_t>(1u << (lot.cars[lane][i] - 1));
    return fixed;
}

const FreeLotStates& FreeLotStates::all() {
    static const FreeLotStates states;
    return states;
}

int FreeLotStates::index(const FreeLot& lot) const {
    const std::uint16_t found = indexByKey_[keyOf(lot)];
    assert(found != noIndex);
    return found;
}

// The lookup spans all 2^18 keys, but only 3823 arrangements occur, so 16-bit indices never
// collide with noIndex.
FreeLotStates::FreeLotStates() : indexByKey_(keyCount, noIndex) {
    // Everything reachable from the empty lot with either lane choice, breadth first.
    auto add = [this](const FreeLot& lot) {
        std::uint16_t& slot = indexByKey_[keyOf(lot)];
        if (slot == noIndex) {
            slot = static_cast<std::uint16_t>(lots_.size());
            lots_.push_back(lot);
        }
        return slot;
    };
    // Added first so that it gets index 0, which emptyIndex promises.
    add(FreeLot{});
    // `add` extends lots_ while this loop runs, and the loop ends once no step yields a new lot.
    // Taking states by index and faces in order puts each transition where transition() looks for
    // it.
    for (std::size_t i = 0; i < lots_.size(); ++i) {
        for (int face = 1; face <= cars; ++face) {
            // A copy, since `add` may reallocate lots_ and leave a reference dangling.
            const FreeLot from = lots_[i];
            const Step<FreeLot> left = freeStep(from, face, Lane::Left);
            const Step<FreeLot> right = freeStep(from, face, Lane::Right);
            const Step<FixedLot> fixed = fixedStep(fixedLotOf(from), face);
            assert(fixed.next == fixedLotOf(left.next));
            // One freeMoves serves both lanes: a leaving car ignores the lane and an arriving one
            // costs nothing.
            transitions_.push_back({{add(left.next), add(right.next)},
                                    static_cast<std::uint8_t>(left.moves),
                                    static_cast<std::uint8_t>(fixed.moves),
                                    needsLaneChoice(from, face)});
        }
    }
    // Runs after the search, because index() needs the renamed lot to be numbered already.
    for (FreeLot lot : lots_) {
        for (int lane = 0; lane < 2; ++lane)
            for (int i = 0; i < lot.counts[lane]; ++i) {
                const int car = lot.cars[lane][i];
                lot.cars[lane][i] = static_cast<std::uint8_t>(car % 2 == 1 ? car + 1 : car - 1);
            }
        mirrors_.push_back(index(lot));
    }
}

} // namespace theory
