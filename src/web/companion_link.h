// SPDX-FileCopyrightText: 2026 The parking-experiment authors
// SPDX-License-Identifier: MIT
#pragma once

#include <string>
#include <string_view>

// The link beside the experiment's window to the teacher's companion page, which opens with
// the record so far.
namespace companion_link {

// companion.html, with #faces=3,5,1,… when the record has faces.
std::string address(std::string_view rollRecord);
// Puts the link into the page, outside every window, in the row of the view controls.
void add();

} // namespace companion_link
