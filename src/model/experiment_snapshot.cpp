// SPDX-FileCopyrightText: 2026 The parking-experiment authors
//
// SPDX-License-Identifier: MIT

#include "model/controls.h"
#include "model/experiment.h"

ExperimentSnapshot Experiment::snapshot() const {
    return {state_, recordedFaces_, carShown_, bayNumbers_};
}

void Experiment::restore(const ExperimentSnapshot& snapshot) {
    // Everything is stored first, as the handlers do, then every control is written from it.
    const auto labels = state_.slotLabels;
    state_ = snapshot.state;
    state_.slotLabels = labels;
    recordedFaces_ = snapshot.recordedFaces;
    carShown_ = snapshot.carShown;
    bayNumbers_ = snapshot.bayNumbers;

    refreshCounters();
    for (int k = 1; k <= 12; ++k)
        controls_.setVisible(car(k), carShown_(k));

    // A die that was rolling when the snapshot was taken has drawn nothing yet: it comes back
    // standing, with the last drawn face, and the next roll animates on from animFace.
    for (int k = 1; k <= dieFaces; ++k)
        controls_.setVisible(image1(k), false);
    controls_.setVisible(image1(state_.diceFace), true);

    for (int k = 1; k <= recordCells; ++k) {
        const Int16 face = recordedFaces_(k);
        controls_.setCaption(labme(k), face == 0 ? std::string() : decimalText(face));
    }

    controls_.setEnabled(command(1), false);
    controls_.setEnabled(command(2), true);
    controls_.setEnabled(command(4), recordedFaces_(recordCells) == 0);

    for (int j = 1; j <= 6; ++j)
        controls_.setCaption(command(14 + j), state_.slotLabels(bayNumbers_(j)));

    controls_.setTimerEnabled(false);
}
