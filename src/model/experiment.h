#pragma once

#include "model/experiment_state.h"

#include <array>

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

private:
    Controls& controls_;
    Clock& clock_;
    RandomSource& random_;
    ExperimentState state_;
    // A copy of what Labme(1..40) show, written with them; 0 for a blank cell. It lives
    // beside the state record, which holds only what the handlers work with.
    std::array<Int16, 40> recordedFaces_{};
};

// Plain decimal text without a leading blank or digit separators: 0 reads "0".
std::string decimalText(Int16 value);

inline constexpr int recordCells = 40;
inline constexpr int dieFaces = 6;
