// SPDX-FileCopyrightText: 2026 The parking-experiment authors
// SPDX-License-Identifier: MIT
#pragma once

#include <emscripten/val.h>

// The row of controls outside every window that change how the page shows the experiment, not
// the experiment: the page's own zoom (＋ and −) and the colours for a projector. It is in the
// page as built, so that the window is placed beside it from the first paint; the page shell
// acts on its buttons (data-view) and places it. Other controls outside the windows, such as
// the companion's link, go into the same row.
namespace page_view_controls {

// The row, or the page's body where there is none.
emscripten::val row();

} // namespace page_view_controls
