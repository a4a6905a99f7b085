// SPDX-FileCopyrightText: 2026 The parking-experiment authors
// SPDX-License-Identifier: MIT
// Writes every text the page can show, so that the font embedded in the page is cut down to
// just those characters. Usage: list_page_characters <output file>
#include "model/run_time_error.h"
#include "ui/shared/attribution.h"
#include "ui/shared/form1_definition.h"
#include "ui/shared/help_text.h"
#include "web/page_texts.h"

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
    for (std::string_view s :
         {page_text::programTitle, page_text::exitQuestion, page_text::yes, page_text::no,
          page_text::ok, page_text::close, page_text::closeBox, page_text::helpBody,
          page_text::helpCaptionStart, page_text::ended, page_text::startAgain,
          page_text::noScript, page_text::noWebAssembly, page_text::companionLink})
        text.append(s).append("\n");
    text += std::string(attribution) + "\n";
    for (const RunTimeError& error :
         {RunTimeError(OverflowError(true)), RunTimeError(OverflowError(false)),
          RunTimeError(SubscriptOutOfRange(0))})
        text += error.what() + ("\n" + error.explanation()) + "\n";
    text += std::string(page_text::goesOn) + std::string(page_text::unwritable) + "\n";
    text += page_text::missingControl("") + page_text::noCaption("") + "\n";
    // Counters, record cells and handler names: digits and the printable ASCII range.
    for (char c = ' '; c <= '~'; ++c)
        text += c;
    text += "\n";

    std::ofstream out(argv[1], std::ios::binary | std::ios::trunc);
    out << text;
    return out ? 0 : 1;
}
