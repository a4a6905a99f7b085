// SPDX-FileCopyrightText: 2026 The parking-experiment authors
//
// SPDX-License-Identifier: MIT

#include "model/controls.h"
#include "model/experiment.h"

namespace {

// count refers to the field in state_, so the sum is stored there before the label is written.
void countUp(Controls& controls, Int16& count, ControlKey display) {
    count = checkedAdd(count, 1); // at 32767 this throws and the label keeps its text
    controls.setCaption(display, decimalText(count));
}

void countDown(Controls& controls, Int16& count, ControlKey display) {
    // Keeps the count from going below 0, which readExperimentText would refuse: 1 becomes 0, and
    // 0 stays 0 with its label written again.
    if (count > 0)
        count = checkedAdd(count, -1);
    controls.setCaption(display, decimalText(count));
}

} // namespace

void Experiment::fixedCountUp() { countUp(controls_, state_.fixedMoveCount, label(11)); }
void Experiment::fixedCountDown() { countDown(controls_, state_.fixedMoveCount, label(11)); }
void Experiment::freeCountUp() { countUp(controls_, state_.freeMoveCount, label(15)); }
void Experiment::freeCountDown() { countDown(controls_, state_.freeMoveCount, label(15)); }

// Changes no count; restore calls it once the snapshot's state is stored.
void Experiment::refreshCounters() {
    controls_.setCaption(label(11), decimalText(state_.fixedMoveCount));
    controls_.setCaption(label(15), decimalText(state_.freeMoveCount));
}
