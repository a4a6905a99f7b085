// SPDX-FileCopyrightText: 2026 The parking-experiment authors
// SPDX-License-Identifier: MIT
#pragma once

#include <array>
#include <string_view>

namespace theory {

// How an arriving car picks its lane in the free lot when both lanes have room.
enum class LaneRule {
    Left,   // the left lane while it has room
    Fewer,  // the lane with fewer cars, left on a tie
    Random, // either, with probability ½ each
    Best,   // the lane with the fewest expected moves over the remaining rolls, left on a tie
};

inline constexpr std::array<LaneRule, 4> laneRules{LaneRule::Left, LaneRule::Fewer,
                                                   LaneRule::Random, LaneRule::Best};

// Each rule's Japanese name, as a choice among the others ("when both lanes have room, …").
constexpr std::string_view laneRuleTitle(LaneRule rule) {
    switch (rule) {
    case LaneRule::Left: return "左の列から";
    case LaneRule::Fewer: return "少ない列へ";
    case LaneRule::Random: return "無作為に";
    case LaneRule::Best: return "最善の列へ";
    }
    return {};
}

// The five policies of the tables: fixed bays, then the free lot under each lane rule.
enum class Policy { Fixed, FreeLeft, FreeFewer, FreeRandom, FreeBest };

inline constexpr std::array<Policy, 5> policies{Policy::Fixed, Policy::FreeLeft, Policy::FreeFewer,
                                                Policy::FreeRandom, Policy::FreeBest};

constexpr Policy freePolicy(LaneRule rule) {
    return static_cast<Policy>(static_cast<int>(rule) + 1);
}

constexpr std::string_view policyName(Policy policy) {
    switch (policy) {
    case Policy::Fixed: return "fixed";
    case Policy::FreeLeft: return "free-left";
    case Policy::FreeFewer: return "free-fewer";
    case Policy::FreeRandom: return "free-random";
    case Policy::FreeBest: return "free-best";
    }
    return {};
}

// Japanese names for the readable tables and the window.
constexpr std::string_view policyTitle(Policy policy) {
    switch (policy) {
    case Policy::Fixed: return "固定するとき";
    case Policy::FreeLeft: return "固定しないとき（奥から詰める・左の列から）";
    case Policy::FreeFewer: return "固定しないとき（奥から詰める・少ない列へ）";
    case Policy::FreeRandom: return "固定しないとき（奥から詰める・列は無作為に）";
    case Policy::FreeBest: return "固定しないとき（奥から詰める・最善の列へ）";
    }
    return {};
}

} // namespace theory
