// SPDX-FileCopyrightText: 2026 The parking-experiment authors
//
// SPDX-License-Identifier: MIT

#pragma once

#include "model/experiment_state.h"
#include "model/indexed_array.h"
#include "model/int16.h"

#include <optional>
#include <string>
#include <string_view>

// Everything needed to put an experiment and its window back as they were: the state record
// and what the window shows that the record cannot tell. After a click on a car picture every
// free bay reads 7 while the bay buttons and pictures keep what they showed, and a fixed bay
// stays parked with its picture hidden, so the pictures and the bay buttons are kept as shown.
struct ExperimentSnapshot {
    ExperimentState state;
    // Labme(1..40): the face written there, 0 for a blank cell.
    IndexedArray<Int16, 1, 40> recordedFaces;
    // car(1..12): shown or hidden.
    IndexedArray<bool, 1, 12> carShown;
    // Command15..Command20: the car number on the bay button, 0 for a blank one.
    IndexedArray<Int16, 1, 6> bayNumbers;

    bool operator==(const ExperimentSnapshot&) const = default;
};

// The snapshot as a few lines of plain text, headed by its format and version, to be kept
// across a reload. slotLabels is left out: it is the same in every run.
std::string experimentText(const ExperimentSnapshot& snapshot);

// The snapshot that experimentText wrote, with slotLabels as Load sets them. Text of another
// version, cut short, or with a value out of its range gives nothing: a half-read experiment
// would be worse than a fresh one. Never throws.
std::optional<ExperimentSnapshot> readExperimentText(std::string_view text);

// Whether the text is headed as this format in a version other than the one written here: a
// record that a newer (or older) program kept, which this one can neither read nor may replace.
bool isExperimentTextOfOtherVersion(std::string_view text);
