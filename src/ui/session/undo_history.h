// SPDX-FileCopyrightText: 2026 The parking-experiment authors
// SPDX-License-Identifier: MIT
#pragma once

#include "model/experiment_snapshot.h"

#include <cstddef>
#include <deque>
#include <optional>
#include <string>

// The changes made by hand that 元に戻す can take back, and those it took back that redo can
// make again. A step is the experiment as it was, in its text (experimentText): putting a
// snapshot back is the one way back, so an undo can never disagree with the rules the class
// played by. What must never be taken back, a face the die drew, is a boundary that forgets
// both lists.
class UndoHistory {
public:
    // How far back undo goes; older steps are forgotten.
    static constexpr std::size_t depth = 100;

    // A change by hand: `before` is the experiment as the change found it. Whatever was taken
    // back can no longer be made again.
    void changed(const ExperimentSnapshot& before);
    // The snapshot to put back for an undo or a redo of the experiment as it is `now`, which
    // becomes the step the other one returns to; nothing when there is nothing to do.
    std::optional<ExperimentSnapshot> undo(const ExperimentSnapshot& now);
    std::optional<ExperimentSnapshot> redo(const ExperimentSnapshot& now);
    // A face drawn, or an experiment put back from elsewhere: nothing before it is undone.
    void forget();

    bool canUndo() const { return !undo_.empty(); }
    bool canRedo() const { return !redo_.empty(); }

private:
    static std::optional<ExperimentSnapshot>
    step(std::deque<std::string>& from, std::deque<std::string>& to, const ExperimentSnapshot& now);

    std::deque<std::string> undo_; // the newest at the back
    std::deque<std::string> redo_;
};
