// SPDX-FileCopyrightText: 2026 The parking-experiment authors
// SPDX-License-Identifier: MIT
#include "ui/shared/announcements.h"

#include "ui/shared/texts.h"

using ui_texts::counterAnnouncement;
using ui_texts::rollAnnouncement;

// Maps the name of a handler that has just run, and the snapshot it left, to the sentence to
// speak: a die stop gives the last recorded roll, the counter buttons give their lot's count, and
// an unknown name gives an empty string.
std::string announcementAfter(std::string_view handler, const ExperimentSnapshot& after) {
    if (handler == "Command1_Click") {
        // The stop wrote the last filled cell of the record.
        int roll = 0;
        // The first 0 ends the scan: faces 4, 2, 0 leave roll at 2.
        for (int cell = 1; cell <= 40 && after.recordedFaces(cell) != 0; ++cell)
            roll = cell;
        return roll == 0 ? std::string() : rollAnnouncement(roll, after.state.diceFace);
    }
    if (handler == "Command11_Click" || handler == "Command12_Click")
        return counterAnnouncement(true, after.state.fixedMoveCount);
    if (handler == "Command13_Click" || handler == "Command14_Click")
        return counterAnnouncement(false, after.state.freeMoveCount);
    return {};
}
