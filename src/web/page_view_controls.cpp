// SPDX-FileCopyrightText: 2026 The parking-experiment authors
// SPDX-License-Identifier: MIT
#include "web/page_view_controls.h"

#include "ui/shared/texts.h"
#include "web/dom.h"

#include <string>
#include <string_view>

using emscripten::val;

namespace page_view_controls {

namespace {

val button(std::string_view view, std::string_view caption, std::string_view name) {
    val node = dom::create("button");
    node.set("type", std::string("button"));
    dom::setAttribute(node, "data-view", view);
    dom::setText(node, caption);
    if (!name.empty())
        dom::setAttribute(node, "aria-label", name);
    return node;
}

} // namespace

val add() {
    val bar = dom::create("div", "page-controls");
    dom::setAttribute(bar, "role", "toolbar");
    dom::setAttribute(bar, "aria-label", ui_texts::viewControlsName);
    bar.call<void>("append", button("zoomOut", ui_texts::zoomOut, ui_texts::zoomOutName));
    bar.call<void>("append", button("zoomIn", ui_texts::zoomIn, ui_texts::zoomInName));
    val projector = button("projector", ui_texts::projectorColours, {});
    dom::setAttribute(projector, "aria-pressed", "false");
    bar.call<void>("append", projector);
    dom::document()["body"].call<void>("append", bar);
    return bar;
}

val row() {
    val bar = dom::document().call<val>("querySelector", std::string("body > .page-controls"));
    return bar.isNull() ? dom::document()["body"] : bar;
}

} // namespace page_view_controls
