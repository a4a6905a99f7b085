// SPDX-FileCopyrightText: 2026 The parking-experiment authors
// SPDX-License-Identifier: MIT
#pragma once

#include "model/experiment_snapshot.h"

#include <string_view>

// What the page does with the experiment it keeps in the browser, decided without the browser:
// the page carries the step out, a test reads it.
enum class KeepStep {
    Nothing, // what is kept is still right
    Write,   // the experiment's text is to be kept in place of what is
    Forget,  // nothing is left to keep: the kept text goes
};

// After a handler: `now` is the experiment as the handler left it, `kept` as last kept (or as
// found at start-up), `start` as after Load. A tick changes only the face the animation shows,
// which a stop leaves as it is, so it is kept at the stop, not a hundred times a second. An
// experiment back at the start (Initialize) has nothing left to keep.
KeepStep keepStepAfter(std::string_view handler, const ExperimentSnapshot& now,
                       const ExperimentSnapshot& kept, const ExperimentSnapshot& start);
