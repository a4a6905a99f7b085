// SPDX-FileCopyrightText: 2026 The parking-experiment authors
// SPDX-License-Identifier: MIT
#include "ui/shared/texts.h"

namespace ui_texts {

std::string missingControl(std::string_view name) {
    return "コントロール " + std::string(name) + " がありません。";
}

std::string noCaption(std::string_view name) {
    return "コントロール " + std::string(name) + " には表題がありません。";
}

std::string errorReport(std::string_view explanation) {
    return std::string(explanation) + "\n" + std::string(goesOn);
}

std::vector<std::string> everyText() {
    std::vector<std::string> texts;
    for (std::string_view text : {programTitle, exitQuestion, yes, no, ok, closeBox, closeBoxName,
                                  helpBodyName, lineName, ended, startAgain, companionLink, noScript,
                                  noWebAssembly, goesOn, unwritable})
        texts.emplace_back(text);
    texts.push_back(missingControl(""));
    texts.push_back(noCaption(""));
    return texts;
}

} // namespace ui_texts
