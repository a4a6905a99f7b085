// SPDX-FileCopyrightText: 2026 The parking-experiment authors
// SPDX-License-Identifier: MIT
#include "ui/session/record_keeping.h"

// Both decisions only compare their arguments and return a step, changing nothing themselves. A
// snapshot equal to the kept one needs no step, even at the start.
KeepStep keepStepAfter(std::string_view handler, const ExperimentSnapshot& now,
                       const ExperimentSnapshot& kept, const ExperimentSnapshot& start) {
    if (handler == "Timer1_Timer" || now == kept)
        return KeepStep::Nothing;
    return now == start ? KeepStep::Forget : KeepStep::Write;
}

FoundRecord recordFound(std::string_view found, std::string_view known,
                        const ExperimentSnapshot& start) {
    if (found == known)
        return {};
    // Asked before the text is read: a text that merely fails to read ends as Nothing, which
    // leaves it open to being replaced.
    if (isExperimentTextOfOtherVersion(found))
        return {FoundRecord::Step::KeepInMemory, {}};
    // Nothing kept: another copy started afresh (Initialize) or ended its run.
    if (found.empty())
        return {FoundRecord::Step::Show, start};
    if (const auto snapshot = readExperimentText(found))
        return {FoundRecord::Step::Show, *snapshot};
    return {};
}
