// SPDX-FileCopyrightText: 2026 The parking-experiment authors
//
// SPDX-License-Identifier: MIT

#pragma once

#include "model/control_key.h"

#include <string_view>

class MultimediaControl;

// What the experiment's handlers may do to the window: set a caption, a visibility or an
// enabled state of a named control, switch the timer, and reach the multimedia control.
// Nothing is read back. A write to a control that does not exist throws RunTimeError.
class Controls {
public:
    virtual ~Controls() = default;
    virtual void setCaption(ControlKey control, std::string_view caption) = 0;
    virtual void setVisible(ControlKey control, bool visible) = 0;
    virtual void setEnabled(ControlKey control, bool enabled) = 0;
    virtual void setTimerEnabled(bool enabled) = 0;
    virtual MultimediaControl& multimediaControl() = 0;
};
