// SPDX-FileCopyrightText: 2026 The parking-experiment authors
// SPDX-License-Identifier: MIT
#include "model/click_handlers.h"

#include "model/experiment.h"

// The list is built once, on the first call, and every later call returns a reference to that same
// list, which lives until the program ends.
const std::vector<ClickHandler>& experimentClickHandlers() {
    static const std::vector<ClickHandler> handlers = [] {
        std::vector<ClickHandler> list;
        const auto onClick = [&list](int commandNumber, std::function<void(Experiment&)> steps) {
            list.push_back({command(commandNumber),
                            "Command" + std::to_string(commandNumber) + "_Click",
                            std::move(steps)});
        };
        onClick(2, [](Experiment& e) { e.initialize(); });
        onClick(4, [](Experiment& e) { e.startRolling(); });
        onClick(1, [](Experiment& e) { e.stopRolling(); });
        onClick(11, [](Experiment& e) { e.fixedCountUp(); });
        onClick(12, [](Experiment& e) { e.fixedCountDown(); });
        onClick(13, [](Experiment& e) { e.freeCountDown(); });
        onClick(14, [](Experiment& e) { e.freeCountUp(); });
        // With k from 1 to 6 these are Command5 to Command10 for the fixed slots and Command15 to
        // Command20 for the free ones. Each closure copies k, because it runs long after the loop
        // has ended.
        for (int k = 1; k <= 6; ++k) {
            onClick(4 + k, [k](Experiment& e) { e.toggleFixedSlot(k); });
            onClick(14 + k, [k](Experiment& e) { e.cycleFreeSlot(k); });
        }
        // All twelve entries share one handler name, so only the control key tells them apart.
        for (int index = 1; index <= 12; ++index)
            list.push_back(
                {car(index), "car_Click", [index](Experiment& e) { e.removeCar(index); }});
        return list;
    }();
    return handlers;
}
