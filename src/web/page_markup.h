// SPDX-FileCopyrightText: 2026 The parking-experiment authors
// SPDX-License-Identifier: MIT
#pragma once

#include "model/control_key.h"

#include <map>
#include <string>
#include <vector>

struct ControlDef;
struct WindowDef;

// The main window as markup, built from the window table: the whole window goes into the page
// in one step, which is much quicker than building it call by call.
namespace page_markup {

// The window's own place, size and font, as an inline style.
std::string windowStyle(const WindowDef& window);
// The element of one control, in its start state.
std::string controlMarkup(const ControlDef& def);

// The main window's controls in the order of its elements: a later sibling lies in front, so
// labels, pictures and lines from the back to the front, then the buttons, which lie above
// them all, in Tab order so that Tab visits them so.
const std::vector<const ControlDef*>& windowOrder();
// What start-up writes into the window before it is first shown, over its design state.
struct StartState {
    std::map<ControlKey, std::string> captions;
    std::map<ControlKey, bool> visible;
    std::map<ControlKey, bool> enabled;
};

// The main window as one element with the id "Form1": in its design state, or as start-up
// leaves it. Written into the page when it is built (`beforeTheProgram`), the window is there
// at the first paint as the program will show it: each picture shown carries its pixels
// (data-pixels, "WxH:" and RGBA in base64) for the page's shell to draw, and the window is
// marked busy (aria-busy) until the program runs it.
std::string windowMarkup(bool beforeTheProgram, const StartState& start = {});

} // namespace page_markup
