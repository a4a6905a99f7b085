// SPDX-FileCopyrightText: 2026 The parking-experiment authors
// SPDX-License-Identifier: MIT
#include "ui/session/record_keeping.h"

KeepStep keepStepAfter(std::string_view handler, const ExperimentSnapshot& now,
                       const ExperimentSnapshot& kept, const ExperimentSnapshot& start) {
    if (handler == "Timer1_Timer" || now == kept)
        return KeepStep::Nothing;
    return now == start ? KeepStep::Forget : KeepStep::Write;
}
