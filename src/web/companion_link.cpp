// SPDX-FileCopyrightText: 2026 The parking-experiment authors
// SPDX-License-Identifier: MIT
#include "web/companion_link.h"

#include "ui/shared/texts.h"
#include "web/dom.h"
#include "web/page_view_controls.h"

namespace companion_link {

std::string address(std::string_view rollRecord) {
    std::string text = "companion.html";
    if (!rollRecord.empty())
        text.append("#faces=").append(rollRecord);
    return text;
}

void add() {
    emscripten::val link = dom::create("a", "companion-link");
    dom::setAttribute(link, "href", address({}));
    // A page of its own beside the experiment, which keeps running; followed again, the link
    // brings the record to that same page instead of opening another.
    dom::setAttribute(link, "target", "parking-companion");
    dom::setText(link, ui_texts::companionLink);
    page_view_controls::row().call<void>("append", link);
}

} // namespace companion_link
