// SPDX-FileCopyrightText: 2026 The parking-experiment authors
// SPDX-License-Identifier: MIT
#include "theory/lane_choice.h"

#include <cassert>

namespace theory {

// Undoes shapeOf: shape 7 is 7 / 4 = 1 car on the left and 7 % 4 = 3 on the right.
bool isValidShape(int shape) {
    const int left = shape / (laneDepth + 1);
    const int right = shape % (laneDepth + 1);
    return shape >= 0 && shape < shapeCount && left + right <= cars;
}

// Shape 6 puts car 1 on the left and cars 2 and 3 on the right. Which cars stand where does not
// affect the expected moves, so one sample lot stands for its whole shape.
FreeLot lotOfShape(int shape) {
    assert(isValidShape(shape));
    FreeLot lot;
    int car = 1;
    lot.counts = {static_cast<std::uint8_t>(shape / (laneDepth + 1)),
                  static_cast<std::uint8_t>(shape % (laneDepth + 1))};
    for (int lane = 0; lane < 2; ++lane)
        for (int i = 0; i < lot.counts[lane]; ++i)
            lot.cars[lane][i] = static_cast<std::uint8_t>(car++);
    return lot;
}

// Works backwards from no rolls left: row r needs only row r - 1. With one roll left and a full
// lot, four of the six cars have another in front, so the value is 4 / 6.
BestLane::BestLane(int rolls)
    : value_(static_cast<std::size_t>(rolls) + 1), lane_(static_cast<std::size_t>(rolls) + 1) {
    value_[0].fill(0.0);
    lane_[0].fill(Lane::Left);
    for (std::size_t r = 1; r < value_.size(); ++r) {
        const auto& later = value_[r - 1];
        for (int shape = 0; shape < shapeCount; ++shape) {
            lane_[r][shape] = Lane::Left;
            value_[r][shape] = 0.0;
            if (!isValidShape(shape))
                continue;
            const FreeLot lot = lotOfShape(shape);
            double sum = 0.0;
            for (int face = 1; face <= cars; ++face) {
                const Step<FreeLot> left = freeStep(lot, face, Lane::Left);
                double outcome = left.moves + later[shapeOf(left.next)];
                // Every arriving face leads to the same two shapes, so each reaches the same
                // decision and one stored lane per shape is enough. Without a choice, freeStep
                // finds the lane itself.
                if (needsLaneChoice(lot, face)) {
                    const Step<FreeLot> right = freeStep(lot, face, Lane::Right);
                    const double viaRight = right.moves + later[shapeOf(right.next)];
                    // The margin keeps rounding differences from sending a car right when both
                    // lanes are equally good, as in a symmetric shape.
                    if (viaRight < outcome - tieTolerance) {
                        outcome = viaRight;
                        lane_[r][shape] = Lane::Right;
                    }
                }
                sum += outcome;
            }
            value_[r][shape] = sum / cars;
        }
    }
}

// Meant for lots where needsLaneChoice holds. `remainingRolls` counts the current roll and matters
// only to `Best`, which must have been built for at least that many rolls.
LaneBranches laneBranches(LaneRule rule, const FreeLot& lot, int remainingRolls,
                          const BestLane& best) {
    switch (rule) {
    case LaneRule::Left: return {{Lane::Left}, {1.0}, 1};
    case LaneRule::Fewer:
        return {
            {lot.count(Lane::Right) < lot.count(Lane::Left) ? Lane::Right : Lane::Left}, {1.0}, 1};
    case LaneRule::Random: return {{Lane::Left, Lane::Right}, {0.5, 0.5}, 2};
    case LaneRule::Best: return {{best.lane(shapeOf(lot), remainingRolls)}, {1.0}, 1};
    }
    return {};
}

} // namespace theory
