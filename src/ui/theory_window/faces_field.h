// SPDX-FileCopyrightText: 2026 The parking-experiment authors
// SPDX-License-Identifier: MIT
#pragma once

#include "theory/lot_rules.h"

#include <string>
#include <string_view>
#include <vector>

// The record as a teacher pastes it into the window (copied from the experiment, typed on a
// Japanese keyboard or copied from a chat), read as the replay needs it.
struct FacesReading {
    std::vector<int> faces; // empty when there is nothing to replay
    std::string error;      // why the text cannot be replayed; empty when it can, or is blank
};

// A record longer than the longest experiment the companion computes is refused.
inline constexpr int maxRecordedFaces = theory::maxRolls;

FacesReading readFaces(std::string_view utf8);
