// SPDX-FileCopyrightText: 2026 The parking-experiment authors
// SPDX-License-Identifier: MIT
// Writes the main window as start-up leaves it, as markup, for the page to hold from the
// start: the window is then drawn at the first paint, before the program has even been
// compiled, as the program will show it. Start-up is the model's own Load and first Activate.
// Usage: write_window_markup <output file>
#include "model/chance.h"
#include "model/controls.h"
#include "model/experiment.h"
#include "sound/multimedia_control.h"
#include "web/page_markup.h"

#include <fstream>
#include <iostream>
#include <string>

namespace {

class StartUpWrites final : public Controls, public MultimediaControl {
public:
    page_markup::StartState start;

    void setCaption(ControlKey control, std::string_view caption) override {
        start.captions[control] = std::string(caption);
    }
    void setVisible(ControlKey control, bool visible) override { start.visible[control] = visible; }
    void setEnabled(ControlKey control, bool enabled) override { start.enabled[control] = enabled; }
    void setTimerEnabled(bool) override {}
    MultimediaControl& multimediaControl() override { return *this; }
    void setFileName(std::string_view) override {}
    void setCommand(std::string_view) override {}
};

} // namespace

int main(int argc, char** argv) {
    if (argc != 2) {
        std::cerr << "usage: write_window_markup <output file>\n";
        return 2;
    }
    StartUpWrites writes;
    SystemClock clock;
    MersenneRandomSource random;
    Experiment experiment(writes, clock, random);
    experiment.loadInitialState();
    experiment.refreshCounters();
    std::ofstream out(argv[1], std::ios::binary | std::ios::trunc);
    out << page_markup::windowMarkup(true, writes.start);
    return out ? 0 : 1;
}
