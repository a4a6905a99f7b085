#pragma once

#include "model/experiment_state.h"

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

private:
    Controls& controls_;
    Clock& clock_;
    RandomSource& random_;
    ExperimentState state_;
};

// Plain decimal text without a leading blank or digit separators: 0 reads "0".
std::string decimalText(Int16 value);

inline constexpr int recordCells = 40;
inline constexpr int dieFaces = 6;
