// SPDX-FileCopyrightText: 2026 The parking-experiment authors
// SPDX-License-Identifier: MIT
#pragma once

#include "theory/lot_rules.h"

#include <array>
#include <cstdint>
#include <vector>

namespace theory {

// Every arrangement of the free lot, numbered, with each one's step for every face worked
// out once. The fixed lot needs no state of its own beside it: both lots start empty and
// the same face takes the same car in or out of both, so the fixed lot always holds exactly
// the cars that stand somewhere in the free lot.
class FreeLotStates {
public:
    struct Transition {
        std::array<std::uint16_t, 2> next; // by the lane an arriving car is sent to
        std::uint8_t freeMoves;
        std::uint8_t fixedMoves;
        bool laneChoice; // arriving with room in both lanes
    };

    static const FreeLotStates& all();

    int size() const { return static_cast<int>(lots_.size()); }
    const FreeLot& lot(int index) const { return lots_[static_cast<std::size_t>(index)]; }
    int index(const FreeLot& lot) const;
    const Transition& transition(int index, int face) const {
        return transitions_[static_cast<std::size_t>(index) * cars +
                            static_cast<std::size_t>(face - 1)];
    }
    static constexpr int emptyIndex = 0;

    // The arrangement with every car renamed to its twin in the other fixed lane (1 and 2,
    // 3 and 4, 5 and 6). The fixed bays look the same from either lane and the free lot
    // and its lane rules do not look at names, so a state and its mirror have the same
    // future: the comparison follows one of each pair.
    int mirror(int index) const { return mirrors_[static_cast<std::size_t>(index)]; }

private:
    FreeLotStates();

    std::vector<FreeLot> lots_;
    std::vector<std::uint16_t> indexByKey_;
    std::vector<Transition> transitions_;
    std::vector<int> mirrors_;
};

// The fixed lot that goes with a free-lot arrangement.
FixedLot fixedLotOf(const FreeLot& lot);

} // namespace theory
