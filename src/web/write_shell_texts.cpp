// SPDX-FileCopyrightText: 2026 The parking-experiment authors
// SPDX-License-Identifier: MIT
// Writes the texts the page's shell shows (when the program itself cannot run, and its row of
// view controls, there from the first paint so that the window never moves for it), as a JSON
// object from the template's marker to the text, so that they come from the same table as
// every other text and the font subset covers them. Usage: write_shell_texts <output file>
#include "ui/shared/texts.h"
#include "web/json_string.h"

#include <fstream>
#include <iostream>
#include <string>
#include <string_view>
#include <utility>

int main(int argc, char** argv) {
    if (argc != 2) {
        std::cerr << "usage: write_shell_texts <output file>\n";
        return 2;
    }
    const std::pair<std::string_view, std::string_view> texts[] = {
        {"@NO_SCRIPT@", ui_texts::noScript},
        {"@NO_WEBASSEMBLY@", ui_texts::noWebAssembly},
        {"@VIEW_CONTROLS_NAME@", ui_texts::viewControlsName},
        {"@ZOOM_OUT@", ui_texts::zoomOut},
        {"@ZOOM_OUT_NAME@", ui_texts::zoomOutName},
        {"@ZOOM_IN@", ui_texts::zoomIn},
        {"@ZOOM_IN_NAME@", ui_texts::zoomInName},
        {"@PROJECTOR_COLOURS@", ui_texts::projectorColours},
        {"@COMPANION_LINK@", ui_texts::companionLink},
        {"@SEND_RESULT@", ui_texts::sendResult},
        {"@GROUP_NAME_QUESTION@", ui_texts::groupNameQuestion},
        {"@GROUP_NAME_LABEL@", ui_texts::groupNameLabel},
        {"@RESULT_COPIED@", ui_texts::resultCopied},
        {"@RESULT_NOT_COPIED@", ui_texts::resultNotCopied},
        {"@OK@", ui_texts::ok},
        {"@CANCEL@", ui_texts::cancel},
        {"@SHOW_ADDRESS@", ui_texts::showAddress},
        {"@ADDRESS_CODE@", ui_texts::addressCode},
    };
    std::string json = "{";
    for (const auto& [marker, text] : texts)
        json += (json.size() > 1 ? ",\n " : "\n ") + jsonString(marker) + ": " + jsonString(text);
    json += "\n}\n";
    std::ofstream out(argv[1], std::ios::binary | std::ios::trunc);
    out << json;
    return out ? 0 : 1;
}
