// SPDX-FileCopyrightText: 2026 The parking-experiment authors
// SPDX-License-Identifier: MIT
#include "ui/session/undo_history.h"

#include <cassert>

namespace {

// The 101st step pushes out the oldest, at the front.
void push(std::deque<std::string>& steps, std::string text) {
    steps.push_back(std::move(text));
    if (steps.size() > UndoHistory::depth)
        steps.pop_front();
}

} // namespace

void UndoHistory::changed(const ExperimentSnapshot& before) {
    push(undo_, experimentText(before));
    // The steps taken back led on from a state this change has replaced.
    redo_.clear();
}

std::optional<ExperimentSnapshot> UndoHistory::undo(const ExperimentSnapshot& now) {
    return step(undo_, redo_, now);
}

std::optional<ExperimentSnapshot> UndoHistory::redo(const ExperimentSnapshot& now) {
    return step(redo_, undo_, now);
}

void UndoHistory::forget() {
    undo_.clear();
    redo_.clear();
}

// Undo and redo are this one move with the lists swapped: the newest step leaves `from`, and `now`
// goes onto `to` for the way back.
std::optional<ExperimentSnapshot> UndoHistory::step(std::deque<std::string>& from,
                                                    std::deque<std::string>& to,
                                                    const ExperimentSnapshot& now) {
    // Returns before `now` is recorded, so a call with nothing to do leaves both lists as they
    // were.
    if (from.empty())
        return std::nullopt;
    std::optional<ExperimentSnapshot> back = readExperimentText(from.back());
    assert(back && "a step is text this program wrote");
    from.pop_back();
    push(to, experimentText(now));
    return back;
}
