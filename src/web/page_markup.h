// SPDX-FileCopyrightText: 2026 The parking-experiment authors
// SPDX-License-Identifier: MIT
#pragma once

#include <string>

struct ControlDef;
struct WindowDef;

// The main window as markup, built from the window table: the whole window goes into the page
// in one step, which is much quicker than building it call by call.
namespace page_markup {

// The window's own place, size and font, as an inline style.
std::string windowStyle(const WindowDef& window);
// The element of one control, in its start state.
std::string controlMarkup(const ControlDef& def);

} // namespace page_markup
