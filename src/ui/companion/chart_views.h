// SPDX-FileCopyrightText: 2026 The parking-experiment authors
// SPDX-License-Identifier: MIT
#pragma once

#include "ui/companion/companion_view.h"

#include <vector>

namespace companion {

struct CompanionState;

// Both charts on one scale, with the class's counts, the simulation and the groups over
// the exact distributions, and the legend that names what is drawn.
ChartsView chartsView(const CompanionState& state);

// The height of each group in its stack, from 0: a group sits above every earlier one whose
// span (least to most, from 0) shares a count with its own.
struct Span {
    int least = 0;
    int most = 0;
};
std::vector<int> stackLevels(const std::vector<Span>& spans);

// "固定しないとき（左の列から）": the free policy under a lane rule.
std::string freeTitle(theory::LaneRule rule);

} // namespace companion
