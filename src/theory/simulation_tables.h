// SPDX-FileCopyrightText: 2026 The parking-experiment authors
// SPDX-License-Identifier: MIT
#pragma once

#include "theory/lot_rules.h"
#include "theory/policy.h"

#include <array>
#include <cstdint>
#include <vector>

// The rules flattened for the simulation's inner loop: each entry packs all that one roll of
// one policy needs into one word, so that a roll of all five policies is five look-ups and a
// few shifts, and the states, the counts and the random stream stay in registers.
namespace theory {

// One step of the free lot, by arrangement, face and lane, at
// [arrangement * rowLength + (face - 1) * 2 + lane], the lane an arriving car is sent to:
//   bits  0-15  the next arrangement's row, arrangement * rowLength, to index by straight away
//   bit  16     set when cars were moved aside
//   bits 17-20  the next arrangement's shape, where the `best` rule looks up its lane
//   bit  21     the lane the `fewer` rule takes in the next arrangement
struct FreeEntry {
    static constexpr unsigned rowLength = 2 * cars;
    static constexpr std::uint32_t rowMask = 0xFFFF;
    static constexpr int movedBit = 16;
    static constexpr int shapeShift = 17;
    static constexpr std::uint32_t shapeMask = 0xF;
    static constexpr int fewerLaneBit = 21;

    static constexpr std::uint32_t pack(unsigned row, unsigned moved, unsigned shape,
                                        unsigned fewerLane) {
        return row | moved << movedBit | shape << shapeShift | fewerLane << fewerLaneBit;
    }
    static constexpr unsigned row(std::uint32_t entry) { return entry & rowMask; }
    static constexpr unsigned moved(std::uint32_t entry) { return entry >> movedBit & 1u; }
    static constexpr unsigned shape(std::uint32_t entry) { return entry >> shapeShift & shapeMask; }
    static constexpr unsigned fewerLane(std::uint32_t entry) { return entry >> fewerLaneBit & 1u; }
};

// One step of the fixed lot, by parked set (bit k-1 for car k) and face, at
// [parked * cars + face - 1]:
//   bits 0-11  the next parked set's row, parked * cars
//   bit  12    set when a car was in the way
struct FixedEntry {
    static constexpr std::uint32_t rowMask = 0xFFF;
    static constexpr int movedBit = 12;

    static constexpr std::uint16_t pack(unsigned row, unsigned moved) {
        return static_cast<std::uint16_t>(row | moved << movedBit);
    }
    static constexpr unsigned row(std::uint32_t entry) { return entry & rowMask; }
    static constexpr unsigned moved(std::uint32_t entry) { return entry >> movedBit & 1u; }
};

// The five counts of one simulated class in one word: policy p in bits 12p to 12p + 11,
// room for 4095 moves where at most 200 are made.
struct MoveCounts {
    static constexpr int bits = 12;
    static constexpr std::uint64_t countMask = (std::uint64_t{1} << bits) - 1;

    std::uint64_t word = 0;

    unsigned count(Policy policy) const {
        return static_cast<unsigned>(word >> (bits * static_cast<int>(policy)) & countMask);
    }
    // The moved bit at `bit` of an entry, shifted to the lowest bit of `policy`'s count, so
    // that the five of a roll are or-ed together and added at once.
    template <Policy policy, int bit> static constexpr std::uint64_t movedInto(std::uint32_t entry) {
        constexpr int to = bits * static_cast<int>(policy);
        const std::uint64_t moved = entry & (std::uint32_t{1} << bit);
        if constexpr (to >= bit)
            return moved << (to - bit);
        else
            return moved >> (bit - to);
    }
};

struct SimulationTables {
    std::vector<std::uint32_t> free;              // FreeEntry
    std::array<std::uint16_t, 64 * cars> fixed{}; // FixedEntry
    // Bit `shape` of bestGoesRight[r] is set when the `best` rule sends a car arriving with
    // r rolls left, this one included, to the right lane.
    std::vector<std::uint32_t> bestGoesRight;

    explicit SimulationTables(int rolls);
};

} // namespace theory
