// SPDX-FileCopyrightText: 2026 The parking-experiment authors
// SPDX-License-Identifier: MIT
#pragma once

#include "model/experiment_snapshot.h"

#include <string>
#include <string_view>

// What a screen reader says, unasked, after a handler, so that a class hears what the
// teacher's screen shows: the roll and its face after each stop of the die, and a move
// counter's value after each of its buttons (also when it stayed at 0). The texts are in the
// shared table (ui_texts).

// What to say after the handler of that name ("Command1_Click") has run and left the
// experiment as `after`; empty when there is nothing to say.
std::string announcementAfter(std::string_view handler, const ExperimentSnapshot& after);
