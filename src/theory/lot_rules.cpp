// SPDX-FileCopyrightText: 2026 The parking-experiment authors
// SPDX-License-Identifier: MIT
#include "theory/lot_rules.h"

#include <algorithm>
#include <cassert>

namespace theory {

namespace {

int laneIndex(Lane lane) { return static_cast<int>(lane); }

Lane other(Lane lane) { return lane == Lane::Left ? Lane::Right : Lane::Left; }

} // namespace

// The same test serves arrival and departure: a car entering behind parked ones costs a move too.
// With cars 1 and 3 parked, face 5 checks bays 3 and 1, costs one move and gives 0b10101.
Step<FixedLot> fixedStep(FixedLot lot, int face) {
    assert(face >= 1 && face <= cars);
    // The bays in front of bay k in its lane are k-2 and k-4.
    unsigned inFront = 0;
    for (int bay = face - 2; bay >= 1; bay -= 2)
        inFront |= 1u << (bay - 1);
    const int moves = (lot.parked & inFront) != 0 ? 1 : 0;
    // XOR parks an absent car and removes a parked one, so no separate branch is needed.
    return {FixedLot{static_cast<std::uint8_t>(lot.parked ^ (1u << (face - 1)))}, moves};
}

bool FreeLot::isParked(int car) const {
    for (int lane = 0; lane < 2; ++lane)
        for (int i = 0; i < counts[lane]; ++i)
            if (cars[lane][i] == car)
                return true;
    return false;
}

bool needsLaneChoice(const FreeLot& lot, int face) {
    return !lot.isParked(face) && lot.hasRoom(Lane::Left) && lot.hasRoom(Lane::Right);
}

// Whether the car arrives or leaves follows from the lot: if the search finds it, it leaves,
// otherwise it parks. From a lane holding 4, 2, 5, face 4 leaves 2, 5 for one move, while face 5
// leaves 4, 2 for none.
Step<FreeLot> freeStep(const FreeLot& lot, int face, Lane lane) {
    assert(face >= 1 && face <= cars);
    FreeLot next = lot;
    for (int l = 0; l < 2; ++l) {
        const int count = lot.counts[l];
        for (int i = 0; i < count; ++i) {
            if (lot.cars[l][i] != face)
                continue;
            // The cars in front of it step aside and come back packed, in their order.
            for (int j = i; j + 1 < count; ++j)
                next.cars[l][j] = lot.cars[l][j + 1];
            // Vacated bays must be zero: lot equality compares them, and the state numbering
            // builds its key from them.
            next.cars[l][count - 1] = 0;
            next.counts[l] = static_cast<std::uint8_t>(count - 1);
            return {next, i + 1 < count ? 1 : 0};
        }
    }
    if (!lot.hasRoom(lane))
        lane = other(lane);
    const int l = laneIndex(lane);
    assert(lot.counts[l] < laneDepth); // six cars, six bays: one lane always has room
    next.cars[l][lot.counts[l]] = static_cast<std::uint8_t>(face);
    ++next.counts[l];
    return {next, 0};
}

// Either the car leaves and those in front of it are put back in every possible way, or it arrives
// and is itself the only car waiting.
std::vector<Step<FreeLot>> everyFreeStep(const FreeLot& lot, int face) {
    assert(face >= 1 && face <= cars);
    std::vector<Step<FreeLot>> steps;
    // Does not check for room; the caller skips full lanes first.
    auto park = [](FreeLot& into, int l, int car) {
        into.cars[l][into.counts[l]++] = static_cast<std::uint8_t>(car);
    };
    // The cars still waiting beside the lot go back one at a time, any of them next.
    auto putBack = [&](auto& self, const FreeLot& now, std::array<int, laneDepth> waiting,
                       int count, int moves) -> void {
        if (count == 0) {
            const Step<FreeLot> step{now, moves};
            // Comparing the lots alone is enough, because `moves` is the same for every play of
            // one call. If 1 leaves a lane of 1, 2, 3 beside an empty one, eight plays end in six
            // distinct lots.
            if (std::find_if(steps.begin(), steps.end(), [&](const Step<FreeLot>& s) {
                    return s.next == step.next;
                }) == steps.end())
                steps.push_back(step);
            return;
        }
        for (int w = 0; w < count; ++w) {
            std::array<int, laneDepth> rest = waiting;
            // Swaps the chosen car past the first count - 1 entries, which are the ones the next
            // level reads. `waiting` stays unchanged, so the car is still found at w below.
            std::swap(rest[static_cast<std::size_t>(w)], rest[static_cast<std::size_t>(count - 1)]);
            for (int l = 0; l < 2; ++l) {
                if (now.counts[l] == laneDepth)
                    continue;
                FreeLot next = now;
                park(next, l, waiting[static_cast<std::size_t>(w)]);
                // The lambda is passed to itself because it cannot name itself inside its own
                // body.
                self(self, next, rest, count - 1, moves);
            }
        }
    };
    for (int l = 0; l < 2; ++l) {
        for (int i = 0; i < lot.counts[l]; ++i) {
            if (lot.cars[l][i] != face)
                continue;
            FreeLot rest = lot;
            std::array<int, laneDepth> aside{};
            int count = 0;
            for (int j = i + 1; j < lot.counts[l]; ++j)
                aside[static_cast<std::size_t>(count++)] = lot.cars[l][j];
            for (int j = i; j < lot.counts[l]; ++j)
                rest.cars[l][j] = 0;
            // Only the cars behind the leaving one remain, so those set aside may go to either
            // lane, including the one they came from.
            rest.counts[l] = static_cast<std::uint8_t>(i);
            // The single move is charged here, before the recursion, however many cars stepped
            // aside.
            putBack(putBack, rest, aside, count, count > 0 ? 1 : 0);
            return steps;
        }
    }
    std::array<int, laneDepth> arriving{face};
    putBack(putBack, lot, arriving, 1, 0);
    return steps;
}

} // namespace theory
