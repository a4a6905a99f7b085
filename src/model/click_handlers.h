// SPDX-FileCopyrightText: 2026 The parking-experiment authors
// SPDX-License-Identifier: MIT
#pragma once

#include "model/control_key.h"

#include <functional>
#include <string>
#include <vector>

class Experiment;

// The clicks that work the experiment: the control, the name of its event handler
// ("Command4_Click", "car_Click") and the steps it runs. Every front end connects its controls
// from this list; Help (Command21) and Exit (Command3) are each front end's own.
struct ClickHandler {
    ControlKey control;
    std::string name;
    std::function<void(Experiment&)> steps;
};

const std::vector<ClickHandler>& experimentClickHandlers();
