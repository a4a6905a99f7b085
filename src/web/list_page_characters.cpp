// SPDX-FileCopyrightText: 2026 The parking-experiment authors
// SPDX-License-Identifier: MIT
// Writes every text the page can show, so that the font embedded in the page is cut down to
// just those characters. Usage: list_page_characters <output file>
#include "model/run_time_error.h"
#include "ui/shared/form1_definition.h"
#include "ui/shared/form2_definition.h"
#include "ui/shared/help_text.h"
#include "ui/shared/texts.h"

#include <fstream>
#include <iostream>
#include <string>

int main(int argc, char** argv) {
    if (argc != 2) {
        std::cerr << "usage: list_page_characters <output file>\n";
        return 2;
    }
    std::string text = form1Window().caption + "\n";
    for (const ControlDef& def : form1Controls())
        text.append(def.caption).append("\n");
    for (const std::string& line : helpText())
        text += line + "\n";
    text += form2Window().caption + "\n";
    text.append(form2Window().command1Caption).append("\n");
    for (const std::string& shared : ui_texts::everyText())
        text += shared + "\n";
    for (const RunTimeError& error :
         {RunTimeError(OverflowError(true)), RunTimeError(OverflowError(false)),
          RunTimeError(SubscriptOutOfRange(0))})
        text += error.what() + ("\n" + error.explanation()) + "\n";
    // Counters, record cells and handler names: digits and the printable ASCII range.
    for (char c = ' '; c <= '~'; ++c)
        text += c;
    text += "\n";

    std::ofstream out(argv[1], std::ios::binary | std::ios::trunc);
    out << text;
    return out ? 0 : 1;
}
