// SPDX-FileCopyrightText: 2026 The parking-experiment authors
//
// SPDX-License-Identifier: MIT

#include "model/controls.h"
#include "model/experiment.h"

namespace {

constexpr int blankPosition = 7;

// Bay j of the free lot: button Command15..Command20, picture car(7)..car(12).
constexpr ControlKey bayButton(int j) { return command(14 + j); }

} // namespace

void Experiment::cycleFreeSlot(int j) {
    Int16& position = state_.freeSlotPos(j);
    position = position >= blankPosition ? Int16{1} : checkedAdd(position, 1);
    controls_.setCaption(bayButton(j), state_.slotLabels(position));
    bayNumbers_(j) = position == blankPosition ? Int16{0} : position;
    controls_.setVisible(car(j + 6), position != blankPosition);
    carShown_(j + 6) = position != blankPosition;
}

void Experiment::removeCar(int index) {
    // Every bay of the free lot is marked blank, whichever lot the picture belongs to: the
    // next click on any bay button starts again at ①.
    for (int j = 1; j <= 6; ++j)
        state_.freeSlotPos(j) = blankPosition;
    controls_.setVisible(car(index), false);
    carShown_(index) = false;
    if (index >= 7 && index <= 12) {
        controls_.setCaption(bayButton(index - 6), "");
        bayNumbers_(index - 6) = 0;
    }
}
