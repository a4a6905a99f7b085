// SPDX-FileCopyrightText: 2026 The parking-experiment authors
//
// SPDX-License-Identifier: MIT

#include "model/controls.h"
#include "model/experiment.h"
#include "sound/sound_cue.h"

// Keeps references only, so the three objects must outlive the Experiment.
Experiment::Experiment(Controls& controls, Clock& clock, RandomSource& random)
    : controls_(controls), clock_(clock), random_(random) {}

std::string decimalText(Int16 value) { return std::to_string(value); }

void Experiment::loadInitialState() {
    state_.rollCount = 1;
    state_.animFace = 1;
    state_.diceFace = 1;
    // toggleFixedSlot negates this value: from -1 the first click gives 1 and shows the car, while
    // 0 would stay 0.
    for (int k = 1; k <= 6; ++k)
        state_.fixedSlotState(k) = -1;
    state_.fixedMoveCount = 0;
    state_.freeMoveCount = 0;
    for (int j = 1; j <= 6; ++j)
        state_.freeSlotPos(j) = 0;
    for (int j = 1; j <= 6; ++j)
        state_.slotLabels(j) = circledDigits[j - 1];
    // cycleFreeSlot reads this entry for the blank step that follows 6.
    state_.slotLabels(7) = "";
}

// Leaves slotLabels as they are, so loadInitialState must have run for later bay clicks to show a
// number.
void Experiment::initialize() {
    playSoundCue(controls_.multimediaControl(), "pinpon.wav");

    state_.diceFace = 1;
    state_.animFace = 1;
    state_.rollCount = 1;
    state_.fixedMoveCount = 0;
    state_.freeMoveCount = 0;

    controls_.setCaption(label(11), decimalText(state_.fixedMoveCount));
    controls_.setCaption(label(15), decimalText(state_.freeMoveCount));

    for (int k = 1; k <= 6; ++k)
        state_.fixedSlotState(k) = -1;

    for (int k = 1; k <= 12; ++k) {
        controls_.setVisible(car(k), false);
        carShown_(k) = false;
    }

    for (int k = 1; k <= dieFaces; ++k)
        controls_.setVisible(image1(k), false);
    controls_.setVisible(image1(state_.diceFace), true);

    // The copy is cleared with the captions, because restore later reads cell 40 of it to decide
    // whether Command4 is enabled.
    for (int k = 1; k <= recordCells; ++k) {
        controls_.setCaption(labme(k), "");
        recordedFaces_(k) = 0;
    }

    controls_.setEnabled(command(1), false);
    controls_.setEnabled(command(4), true);

    // Button 15 is bay 1 and button 20 is bay 6, hence the 14.
    for (int button = 15; button <= 20; ++button) {
        controls_.setCaption(command(button), "");
        bayNumbers_(button - 14) = 0;
    }

    // From 0 the next click on a bay adds 1 and shows ①.
    for (int j = 1; j <= 6; ++j)
        state_.freeSlotPos(j) = 0;
}
