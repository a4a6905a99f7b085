// SPDX-FileCopyrightText: 2026 The parking-experiment authors
// SPDX-License-Identifier: MIT
#pragma once

#include <array>
#include <cstdint>
#include <vector>

// The rules the class plays by hand, as pure functions: a lot and a face give the next lot
// and the moves it cost. Everything else in this library is a loop over these.
namespace theory {

inline constexpr int cars = 6;
inline constexpr int laneDepth = 3;
inline constexpr int minRolls = 1;
inline constexpr int maxRolls = 200;

enum class Lane : std::uint8_t { Left, Right };

// Fixed bays: bit k-1 is set while car k stands in bay k. Odd bays form the left lane, even
// bays the right; bays 1 and 2 face the road.
struct FixedLot {
    std::uint8_t parked = 0;
    bool operator==(const FixedLot&) const = default;
};

// Packed from the back: each lane a stack of car numbers, cars[lane][0] in the deepest bay.
struct FreeLot {
    std::array<std::array<std::uint8_t, laneDepth>, 2> cars{};
    std::array<std::uint8_t, 2> counts{};
    bool operator==(const FreeLot&) const = default;

    int count(Lane lane) const { return counts[static_cast<int>(lane)]; }
    bool hasRoom(Lane lane) const { return count(lane) < laneDepth; }
    bool isParked(int car) const;
};

template <class Lot> struct Step {
    Lot next;
    int moves; // 0 or 1: moving several cars aside at once is one move
};

Step<FixedLot> fixedStep(FixedLot lot, int face);

// True when car `face` would come in and both lanes have room, so a lane rule decides.
bool needsLaneChoice(const FreeLot& lot, int face);

// An arriving car goes to `lane`, or to the other lane when `lane` is full; a leaving car
// ignores it.
Step<FreeLot> freeStep(const FreeLot& lot, int face, Lane lane);

// Every play the rules allow a class: an arriving car takes either lane with room, and the
// cars moved aside for a leaving one come back packed from the back, in any order, each into
// either lane with room. Each distinct next lot once. `freeStep` is the one of these where
// the cars moved aside return to their own lane in their order; the distributions and the
// lane rules follow it.
std::vector<Step<FreeLot>> everyFreeStep(const FreeLot& lot, int face);

} // namespace theory
