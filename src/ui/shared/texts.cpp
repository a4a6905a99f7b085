// SPDX-FileCopyrightText: 2026 The parking-experiment authors
// SPDX-License-Identifier: MIT
#include "ui/shared/texts.h"

namespace ui_texts {

// Builds the messages and announcements that need a name or number filled in, and lists them in
// everyText beside the constant texts. The functions keep no state and take their arguments as
// given. A new text has to be added to everyText by hand.
std::string missingControl(std::string_view name) {
    return "コントロール " + std::string(name) + " がありません。";
}

std::string noCaption(std::string_view name) {
    return "コントロール " + std::string(name) + " には表題がありません。";
}

std::string rollAnnouncement(int roll, int face) {
    return std::to_string(roll) + " 回目：サイコロの目は " + std::to_string(face);
}

// Names the lot before the count, since both lots have a counter: a count of 7 in the fixed lot
// gives "固定するとき：どかし回数 7".
std::string counterAnnouncement(bool fixedLot, int count) {
    return std::string(fixedLot ? "固定するとき" : "固定しないとき") + "：どかし回数 " +
           std::to_string(count);
}

// The explanation gets a line of its own, followed by the constant goesOn.
std::string errorReport(std::string_view explanation) {
    return std::string(explanation) + "\n" + std::string(goesOn);
}

std::vector<std::string> everyText() {
    std::vector<std::string> texts;
    for (std::string_view text : {programTitle, exitQuestion, yes, no, ok, closeBox, closeBoxName,
                                  helpBodyName, lineName, ended, notKept,
                                  otherVersionKept, companionLink, noScript, noWebAssembly, goesOn,
                                  unwritable, resultRolls, resultFixed, resultFree, resultRecord,
                                  sendResult, groupNameQuestion, groupNameLabel, resultCopied,
                                  resultNotCopied, cancel, showAddress, addressCode,
                                  viewControlsName, zoomIn, zoomInName, zoomOut, zoomOutName,
                                  projectorColours})
        texts.emplace_back(text);
    for (std::string_view text : {goOnWithTheRecord, startNew, undo, initialized})
        texts.emplace_back(text);
    // Blank arguments leave the fixed wording; the counter text is run for both lots because its
    // opening differs.
    texts.push_back(missingControl(""));
    texts.push_back(noCaption(""));
    texts.push_back(rollAnnouncement(0, 0));
    texts.push_back(counterAnnouncement(true, 0));
    texts.push_back(counterAnnouncement(false, 0));
    return texts;
}

} // namespace ui_texts
