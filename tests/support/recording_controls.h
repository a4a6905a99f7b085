#pragma once

#include "model/chance.h"
#include "model/controls.h"
#include "model/experiment.h"
#include "model/run_time_error.h"
#include "sound/multimedia_control.h"

#include <map>
#include <optional>
#include <string>
#include <utility>
#include <vector>

// Records every write a handler makes, in order, as text such as `Labme(7).Caption="4"` or
// `Timer1.Enabled=-1` (true is -1, false 0), and keeps the resulting properties so that
// tests can also ask what a user would now see.
class RecordingControls final : public Controls, public MultimediaControl {
public:
    std::vector<std::string> writes;
    std::map<ControlKey, bool> visible;
    std::map<ControlKey, bool> enabled;
    std::map<ControlKey, std::string> captions;
    bool timerEnabled = false;
    // A write to this control throws, as a write to a control that has gone would.
    std::optional<ControlKey> failingControl;

    void setCaption(ControlKey control, std::string_view caption) override {
        check(control);
        writes.push_back(toString(control) + ".Caption=\"" + std::string(caption) + "\"");
        captions[control] = caption;
    }
    void setVisible(ControlKey control, bool value) override {
        check(control);
        writes.push_back(toString(control) + ".Visible=" + flag(value));
        visible[control] = value;
    }
    void setEnabled(ControlKey control, bool value) override {
        check(control);
        writes.push_back(toString(control) + ".Enabled=" + flag(value));
        enabled[control] = value;
    }
    void setTimerEnabled(bool value) override {
        writes.push_back("Timer1.Enabled=" + flag(value));
        timerEnabled = value;
    }
    MultimediaControl& multimediaControl() override { return *this; }
    void setFileName(std::string_view fileName) override {
        writes.push_back("MMControl1.FileName=\"" + std::string(fileName) + "\"");
    }
    void setCommand(std::string_view command) override {
        writes.push_back("MMControl1.Command=\"" + std::string(command) + "\"");
    }

    std::vector<std::string> takeWrites() { return std::exchange(writes, {}); }

private:
    static std::string flag(bool value) { return value ? "-1" : "0"; }
    void check(ControlKey control) const {
        if (failingControl && *failingControl == control)
            throw RunTimeError("write failed", "書けませんでした。");
    }
};

class FixedClock final : public Clock {
public:
    float seconds = 43200.5f;
    float secondsSinceMidnight() override { return seconds; }
};

// Hands out the given values in turn and remembers every seed it was given.
class ScriptedRandom final : public RandomSource {
public:
    std::vector<float> values{0.0f};
    std::vector<float> seeds;
    std::size_t nextIndex = 0;

    void seed(float value) override { seeds.push_back(value); }
    float next() override { return values[nextIndex++ % values.size()]; }
};

// An experiment wired to recording controls, after its Load.
struct ExperimentFixture {
    RecordingControls controls;
    FixedClock clock;
    ScriptedRandom random;
    Experiment experiment{controls, clock, random};

    ExperimentFixture() { experiment.loadInitialState(); }
    ExperimentState& state() { return experiment.state(); }
};
