// SPDX-FileCopyrightText: 2026 The parking-experiment authors
//
// SPDX-License-Identifier: MIT

#pragma once

#include "model/indexed_array.h"
#include "model/int16.h"

#include <string>
#include <string_view>

// The whole memory of one run of the experiment. It starts zeroed, as when the window is
// created; the window's Load gives it its start values (loadInitialState).
struct ExperimentState {
    Int16 diceFace = 0;  // face drawn by the last stop, 1 to 6
    Int16 rollCount = 0; // record cell the next stop writes, 1 to 40
    Int16 animFace = 0;  // face the rolling animation showed last, 1 to 6
    // Free-lot bay j (Command15..Command20, car(j+6)): 1 to 6 the car standing there,
    // 0 and 7 blank.
    IndexedArray<Int16, 1, 6> freeSlotPos;
    // Fixed-lot bay k (Command5..Command10, car(k)): -1 empty, +1 car k parked.
    IndexedArray<Int16, 1, 6> fixedSlotState;
    Int16 fixedMoveCount = 0; // shown in Label11
    Int16 freeMoveCount = 0;  // shown in Label15
    // Captions of the free-lot bay buttons by position; entry 0 stays empty.
    IndexedArray<std::string, 0, 7> slotLabels;

    bool operator==(const ExperimentState&) const = default;
};

// What Load writes into slotLabels(1) to slotLabels(6).
inline constexpr std::string_view circledDigits[] = {"①", "②", "③", "④", "⑤", "⑥"};
