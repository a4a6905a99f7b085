// SPDX-FileCopyrightText: 2026 The parking-experiment authors
//
// SPDX-License-Identifier: MIT

#pragma once

#include "model/experiment_snapshot.h"
#include "model/experiment_state.h"

#include <string>

class Clock;
class Controls;
class RandomSource;

// The handlers of the main window that work the experiment. Each runs its steps in a fixed
// order, writing the window through Controls, unconditionally; none reads a control back.
class Experiment {
public:
    Experiment(Controls& controls, Clock& clock, RandomSource& random);

    ExperimentState& state() { return state_; }
    const ExperimentState& state() const { return state_; }

    // Start-up and Initialize (Command2)
    void loadInitialState();
    void initialize();

    // The die: Command4, each tick of Timer1, Command1
    void startRolling();
    void timerTick();
    void stopRolling();

    // Fixed lot: Command5..Command10 with k = 1..6
    void toggleFixedSlot(int k);

    // Free lot: Command15..Command20 with j = 1..6; a click on car(index), index 1..12
    void cycleFreeSlot(int j);
    void removeCar(int index);

    // Move counters: Command11, Command12, Command14, Command13; and every Activate
    void fixedCountUp();
    void fixedCountDown();
    void freeCountUp();
    void freeCountDown();
    void refreshCounters();

    // The faces written into the roll record so far, as "3,5,1" (empty before the first
    // stop): what Ctrl+C copies for the teacher's companion.
    std::string rollRecordText() const;

    // The experiment and what its window shows, to be put back later by restore.
    ExperimentSnapshot snapshot() const;
    // Puts a snapshot back and rewrites every control it concerns, as after a stop of the die:
    // the die stands still showing diceFace, the timer is off, Command1 is disabled, Command2
    // enabled, and Command4 enabled unless the record is full. slotLabels keeps what Load
    // wrote.
    void restore(const ExperimentSnapshot& snapshot);

private:
    Controls& controls_;
    Clock& clock_;
    RandomSource& random_;
    ExperimentState state_;
    // Copies of what the window shows, written with it, beside the state record, which holds
    // only what the handlers work with: Labme(1..40) (0 for a blank cell), car(1..12), and the
    // number on each free bay button (0 for a blank one).
    IndexedArray<Int16, 1, 40> recordedFaces_;
    IndexedArray<bool, 1, 12> carShown_;
    IndexedArray<Int16, 1, 6> bayNumbers_;
};

// Plain decimal text without a leading blank or digit separators: 0 reads "0".
std::string decimalText(Int16 value);

inline constexpr int recordCells = 40;
inline constexpr int dieFaces = 6;
