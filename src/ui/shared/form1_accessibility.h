// SPDX-FileCopyrightText: 2026 The parking-experiment authors
// SPDX-License-Identifier: MIT
#pragma once

#include "model/control_key.h"
#include "ui/shared/form1_definition.h"

#include <string>
#include <vector>

// What assistive technology reads of the main window's controls. A control with a caption is
// named by that caption (what a sighted helper sees); these texts name the others and say, for
// every button, picture, counter and record cell, which side it belongs to and what it does.

// The name of a control whose caption is empty: "駐車位置 3 空き", "12 回目 空き".
std::string blankCaptionName(ControlKey control);

// The name of a picture, which has no caption.
std::string pictureName(ControlKey control);

// Side and role: "固定するとき：どかし回数を 1 増やす", "12 回目のサイコロの目". Empty for a
// control that needs none (headings, lines).
std::string accessibleDescription(ControlKey control);

// Labels, pictures and buttons as a reader goes through the window: the command bar, the roll
// record band by band, the die row, then the fixed lot and the free lot, each from its heading
// down, and the rules; within a part, row by row from the left. Lines are left out.
const std::vector<const ControlDef*>& form1ReadingOrder();
