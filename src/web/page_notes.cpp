// SPDX-FileCopyrightText: 2026 The parking-experiment authors
// SPDX-License-Identifier: MIT
#include "web/page_notes.h"

#include "web/dom.h"

#include <string>

void PageNotes::say(std::string_view name, std::string_view text) {
    // A window built anew (going on after 終了) says its notes into the box already there.
    if (box_.isNull())
        box_ = dom::document().call<emscripten::val>("querySelector", std::string("body > .notes"));
    if (!box_.isNull() &&
        !box_.call<emscripten::val>("querySelector", "[data-note=\"" + std::string(name) + "\"]")
             .isNull())
        return; // said already
    if (box_.isNull()) {
        box_ = dom::create("div", "notes");
        dom::setAttribute(box_, "data-control", "notes");
        dom::setAttribute(box_, "role", "status");
        dom::document()["body"].call<void>("appendChild", box_);
    }
    emscripten::val note = dom::create("p");
    dom::setAttribute(note, "data-note", name);
    dom::setText(note, text);
    box_.call<void>("appendChild", note);
}
