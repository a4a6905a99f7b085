// SPDX-FileCopyrightText: 2026 The parking-experiment authors
// SPDX-License-Identifier: MIT
#pragma once

#include "theory/lot_rules.h"
#include "theory/policy.h"

#include <array>
#include <vector>

namespace theory {

// The free lot's future moves depend only on how many cars stand in each lane: every
// parked car is equally likely to be called, and only the frontmost of a lane leaves
// without a move. So its process is a chain on these sixteen shapes.
inline constexpr int shapeCount = (laneDepth + 1) * (laneDepth + 1);
inline int shapeOf(const FreeLot& lot) {
    return lot.count(Lane::Left) * (laneDepth + 1) + lot.count(Lane::Right);
}
// A lot of the given shape: cars 1, 2, … in the left lane, the next ones in the right.
FreeLot lotOfShape(int shape);
bool isValidShape(int shape);

// The finite-horizon decision of the `best` rule: expected remaining moves for every shape
// and number of remaining rolls, and the lane that achieves them. Values within 1e-9 of
// each other count as equal, and then the car goes left.
class BestLane {
public:
    static constexpr double tieTolerance = 1e-9;

    explicit BestLane(int rolls);

    int rolls() const { return static_cast<int>(value_.size()) - 1; }
    // Expected free-lot moves over the next `remainingRolls` rolls, choosing lanes best.
    double expectedMoves(int shape, int remainingRolls) const {
        return value_[static_cast<std::size_t>(remainingRolls)][static_cast<std::size_t>(shape)];
    }
    // The lane for a car arriving with `remainingRolls` rolls left, this one included.
    Lane lane(int shape, int remainingRolls) const {
        return lane_[static_cast<std::size_t>(remainingRolls)][static_cast<std::size_t>(shape)];
    }

private:
    std::vector<std::array<double, shapeCount>> value_;
    std::vector<std::array<Lane, shapeCount>> lane_;
};

// Where a car arriving with room in both lanes goes under `rule`: one lane with weight 1,
// or for `random` both lanes with weight ½.
struct LaneBranches {
    std::array<Lane, 2> lanes{};
    std::array<double, 2> weights{};
    int count = 0;
};
LaneBranches laneBranches(LaneRule rule, const FreeLot& lot, int remainingRolls,
                          const BestLane& best);

} // namespace theory
