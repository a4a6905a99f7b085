// SPDX-FileCopyrightText: 2026 The parking-experiment authors
// SPDX-License-Identifier: MIT
#pragma once

#include "theory/lot_rules.h"

#include <algorithm>
#include <cstddef>

// The comparison's table: one row of chances per joint state, by d = fixed moves - free
// moves, kept only as wide as the d that are not yet settled.
namespace theory {

// A roll changes d by at most one, and the free lot only pays when a car leaves, which is at
// most half the rolls so far and at most (6 + r) / 2 of r rolls to come. So after t of n
// rolls, with r = n - t to come, d >= -t / 2; once d < -r the fixed lot cannot catch up, and
// once d > (6 + r) / 2 the free lot cannot. Within these bounds d is open; beyond them it is
// settled, and the comparison tallies and drops it.
struct DifferenceBounds {
    int lowest = 0; // d from -lowest
    int highest = 0;

    static constexpr DifferenceBounds after(int t, int rolls) {
        return {std::min(t / 2, rolls - t), std::min(t, (cars + rolls - t) / 2)};
    }
    constexpr int span() const { return lowest + highest + 1; }
};

// Entry d of row s lies at s * width + centre + d. The chances after a roll are laid out
// around the bounds before it with one spare entry on each side, where a roll can carry d,
// so that every step stays inside its row and the settled mass is found in the spares.
struct RowLayout {
    int width = 1; // before the first roll: d = 0 only
    int centre = 0;

    static constexpr RowLayout around(DifferenceBounds before) {
        return {before.span() + 2, before.lowest + 1};
    }
    constexpr std::size_t at(std::size_t row, int d) const {
        return row * static_cast<std::size_t>(width) + static_cast<std::size_t>(centre + d);
    }
};

} // namespace theory
