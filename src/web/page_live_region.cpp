// SPDX-FileCopyrightText: 2026 The parking-experiment authors
// SPDX-License-Identifier: MIT
#include "web/page_live_region.h"

#include "web/dom.h"

PageLiveRegion::PageLiveRegion() : region_(dom::create("div", "unseen")) {
    dom::setAttribute(region_, "data-control", "liveRegion");
    dom::setAttribute(region_, "aria-live", "polite");
    dom::setAttribute(region_, "aria-atomic", "true");
    dom::document()["body"].call<void>("appendChild", region_);
}

void PageLiveRegion::say(std::string_view text) {
    // A new element each time: screen readers pass over a text node rewritten with what it held.
    emscripten::val line = dom::create("div");
    dom::setText(line, text);
    dom::setText(region_, "");
    region_.call<void>("appendChild", line);
}

void PageLiveRegion::remove() { region_.call<void>("remove"); }
