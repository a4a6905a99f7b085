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

// What the page does with the text it finds kept in the browser (at start-up, when another
// copy of the page has changed it, and before acting on a click) when that text is not the
// one this copy last wrote or found, `known`.
struct FoundRecord {
    enum class Step {
        Nothing,      // the same text, or one that reads as no experiment: left to be replaced
        Show,         // another copy's experiment, or its fresh start: shown here as it is
        KeepInMemory, // another version's record: never written over, this run kept here only
    };
    Step step = Step::Nothing;
    ExperimentSnapshot snapshot; // what to show
};
FoundRecord recordFound(std::string_view found, std::string_view known,
                        const ExperimentSnapshot& start);
