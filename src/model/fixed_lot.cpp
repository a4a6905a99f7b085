// SPDX-FileCopyrightText: 2026 The parking-experiment authors
//
// SPDX-License-Identifier: MIT

#include "model/controls.h"
#include "model/experiment.h"

void Experiment::toggleFixedSlot(int k) {
    // The new state is stored before the picture is addressed, so it stays if that fails.
    state_.fixedSlotState(k) = static_cast<Int16>(-state_.fixedSlotState(k));
    controls_.setVisible(car(k), state_.fixedSlotState(k) == 1);
    carShown_(k) = state_.fixedSlotState(k) == 1;
}
