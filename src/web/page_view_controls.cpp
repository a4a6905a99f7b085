// SPDX-FileCopyrightText: 2026 The parking-experiment authors
// SPDX-License-Identifier: MIT
#include "web/page_view_controls.h"

#include "web/dom.h"

#include <string>

using emscripten::val;

namespace page_view_controls {

val row() {
    val bar = dom::document().call<val>("querySelector", std::string("body > .page-controls"));
    return bar.isNull() ? dom::document()["body"] : bar;
}

} // namespace page_view_controls
