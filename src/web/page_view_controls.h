// SPDX-FileCopyrightText: 2026 The parking-experiment authors
// SPDX-License-Identifier: MIT
#pragma once

#include <emscripten/val.h>

// The row of controls outside every window that change how the page shows the experiment, not
// the experiment: the page's own zoom (＋ and −) and the colours for a projector. The page
// shell acts on them (data-view) and places the row beside the main window; other controls
// outside the windows, such as the companion's link, go into the same row.
namespace page_view_controls {

// Puts the row into the page and returns it.
emscripten::val add();
// The row, or the page's body where there is none.
emscripten::val row();

} // namespace page_view_controls
