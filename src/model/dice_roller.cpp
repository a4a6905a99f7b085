// SPDX-FileCopyrightText: 2026 The parking-experiment authors
//
// SPDX-License-Identifier: MIT

#include "model/chance.h"
#include "model/controls.h"
#include "model/experiment.h"

#include <cmath>

void Experiment::startRolling() {
    controls_.setEnabled(command(2), false);
    controls_.setEnabled(command(4), false);
    controls_.setEnabled(command(1), true);
    controls_.setTimerEnabled(true);
}

void Experiment::timerTick() {
    controls_.setVisible(image1(state_.animFace), false);
    state_.animFace = checkedAdd(state_.animFace, 1);
    if (state_.animFace > dieFaces)
        state_.animFace = 1;
    controls_.setVisible(image1(state_.animFace), true);
}

void Experiment::stopRolling() {
    controls_.setEnabled(command(1), false);
    controls_.setEnabled(command(2), true);
    controls_.setEnabled(command(4), true);

    for (int k = 1; k <= dieFaces; ++k)
        controls_.setVisible(image1(k), false);

    // A fresh seed before every draw, so the face depends on the moment of the click only.
    random_.seed(clock_.secondsSinceMidnight());
    // In double, r * 6 stays below 6 for every float r < 1, so the face is at most 6.
    const double r = random_.next();
    state_.diceFace = static_cast<Int16>(std::floor(r * dieFaces + 1.0));

    controls_.setCaption(labme(state_.rollCount), decimalText(state_.diceFace));
    if (state_.rollCount >= 1 && state_.rollCount <= recordCells)
        recordedFaces_(state_.rollCount) = state_.diceFace;
    controls_.setVisible(image1(state_.diceFace), true);

    if (state_.rollCount < recordCells)
        state_.rollCount = checkedAdd(state_.rollCount, 1);
    else
        controls_.setEnabled(command(4), false);

    controls_.setTimerEnabled(false);
}

std::string Experiment::rollRecordText() const {
    std::string text;
    for (int cell = 1; cell <= recordCells; ++cell) {
        const Int16 face = recordedFaces_(cell);
        if (face == 0)
            break; // the record fills from the first cell on
        if (!text.empty())
            text += ',';
        text += decimalText(face);
    }
    return text;
}
