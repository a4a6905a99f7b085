// SPDX-FileCopyrightText: 2026 The parking-experiment authors
// SPDX-License-Identifier: MIT

// A soak: seeded random events through the experiment model (recorded controls, no window),
// then, more slowly, through the real main window, with every invariant checked after every
// event. Prints the events, the violations and the seed, so a failing run can be repeated.
//
//   bench_soak [SEED [MODEL_EVENTS [WINDOW_EVENTS]]]   (defaults: time, 1000000, 100000)
//
// Run the window part with QT_QPA_PLATFORM=offscreen or under Xvfb.
#include "model/handler_boundary.h"
#include "support/form1_screen.h"
#include "support/random_user.h"
#include "support/recording_controls.h"

#include <QApplication>
#include <QElapsedTimer>

#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <map>
#include <string>

namespace {

// The design state of the window where nothing has been written yet.
class RecordedScreen final : public Screen {
public:
    // Keeps a reference, so later writes to the controls show up without a new screen. The
    // controls must outlive it.
    explicit RecordedScreen(const RecordingControls& controls) : controls_(controls) {}

    // Until something is written, image1(1) is the only control that counts as visible.
    bool visible(ControlKey control) const override {
        return valueOr(controls_.visible, control, control == image1(1));
    }
    // Until something is written, every control but command(1) counts as enabled.
    bool enabled(ControlKey control) const override {
        return valueOr(controls_.enabled, control, control != command(1));
    }
    std::string caption(ControlKey control) const override {
        return valueOr(controls_.captions, control, std::string());
    }
    bool rolling() const override { return controls_.timerEnabled; }

private:
    template <typename T>
    static T valueOr(const std::map<ControlKey, T>& values, ControlKey control, T otherwise) {
        // find() rather than operator[], which would insert a missing entry and cannot be used on
        // a const map.
        const auto found = values.find(control);
        return found == values.end() ? otherwise : found->second;
    }
    const RecordingControls& controls_;
};

// The time of day drawn from the soak's own generator, so a seed repeats the whole run.
class SeededClock final : public Clock {
public:
    // Shares the caller's generator instead of copying it, so each reading of the time moves on
    // the sequence that its other users draw from. The generator must outlive the clock.
    explicit SeededClock(std::mt19937& random) : random_(random) {}
    float secondsSinceMidnight() override {
        return std::uniform_real_distribution<float>(0.0f, 86400.0f)(random_);
    }

private:
    std::mt19937& random_;
};

// Keeps only the number of errors. print() shows it apart from the violations, and it does not
// affect the exit status.
class CountingReporter final : public ErrorReporter {
public:
    long errors = 0;
    void reportHandlerError(const HandlerError&) override { ++errors; }
};

// The result of one part of the soak. handlerErrors is filled in by soakModel() alone and stays 0
// for the window part.
struct Tally {
    long events = 0;
    long violations = 0;
    long handlerErrors = 0;
    double seconds = 0;
    std::string first; // the first violation, with its event number
};

// Call it after counting the event, so that the first event is number 1. One event can add several
// violations: three messages raise the count by 3, but only the first message of the first failing
// event is kept.
void note(Tally& tally, const std::vector<std::string>& wrong) {
    if (wrong.empty())
        return;
    if (tally.violations == 0)
        tally.first = "event " + std::to_string(tally.events) + ": " + wrong.front();
    tally.violations += static_cast<long>(wrong.size());
}

Tally soakModel(unsigned seed, long events) {
    RandomUser user(seed);
    SeededClock clock(user.random());
    MersenneRandomSource random;
    RecordingControls controls;
    Experiment experiment(controls, clock, random);
    CountingReporter reporter;
    RecordedScreen screen(controls);
    experiment.loadInitialState();
    experiment.refreshCounters(); // the first Activate

    using Kind = RandomUser::Event::Kind;
    Tally tally;
    QElapsedTimer elapsed;
    elapsed.start();
    // Each turn picks an event from what the screen shows, runs its handler, tells the user that
    // it is done and only then checks the invariants, so the check sees the state after the event.
    while (tally.events < events) {
        const RandomUser::Event event = user.next(screen);
        runHandler(
            "soak",
            [&] {
                switch (event.kind) {
                case Kind::Tick: experiment.timerTick(); break;
                case Kind::Activate: experiment.refreshCounters(); break;
                case Kind::PictureClick: experiment.removeCar(event.index); break;
                case Kind::Click:
                    switch (event.index) {
                    case 1: experiment.stopRolling(); break;
                    case 2: experiment.initialize(); break;
                    case 4: experiment.startRolling(); break;
                    case 11: experiment.fixedCountUp(); break;
                    case 12: experiment.fixedCountDown(); break;
                    case 13: experiment.freeCountDown(); break;
                    case 14: experiment.freeCountUp(); break;
                    default:
                        // The slot buttons are numbered in two runs: 5 to 10 become fixed slots 1
                        // to 6, and from 15 on they become free slots starting at 1.
                        if (event.index <= 10)
                            experiment.toggleFixedSlot(event.index - 4);
                        else
                            experiment.cycleFreeSlot(event.index - 14);
                    }
                    break;
                }
            },
            reporter);
        user.done(event);
        // Emptied after every event so that the log does not grow over a million of them. The maps
        // of visible, enabled and caption values must stay, since RecordedScreen reads them.
        controls.writes.clear();
        ++tally.events;
        note(tally, user.violations(screen, experiment.state()));
    }
    tally.seconds = elapsed.nsecsElapsed() / 1e9;
    tally.handlerErrors = reporter.errors;
    return tally;
}

Tally soakWindow(unsigned seed, long events) {
    RandomUser user(seed);
    Form1::Chance chance;
    // The clock refers to the generator inside user, so user is declared before form and is
    // destroyed after it.
    chance.clock = std::make_unique<SeededClock>(user.random());
    auto form = showForm1(std::move(chance));
    form->timer1().setInterval(0); // a tick on every turn of the event loop
    // Ticks are reported from the timer itself, as it fires on its own whenever the event loop
    // runs. Qt calls slots in the order of connection, so this one follows those the form
    // connected earlier.
    QObject::connect(&form->timer1(), &QTimer::timeout, [&] {
        user.done({RandomUser::Event::Kind::Tick, 0});
    });
    Form1Screen screen(*form);

    Tally tally;
    QElapsedTimer elapsed;
    elapsed.start();
    while (tally.events < events) {
        const RandomUser::Event event = user.next(screen);
        screen.cause(event);
        // The timer's slot has already reported any tick, so reporting it here as well would count
        // it twice for the user.
        if (event.kind != RandomUser::Event::Kind::Tick)
            user.done(event);
        // Counts turns of this loop, not timer ticks, so a tick that fires during another event
        // adds nothing.
        ++tally.events;
        note(tally, user.violations(screen, form->state()));
    }
    tally.seconds = elapsed.nsecsElapsed() / 1e9;
    return tally;
}

void print(const char* what, unsigned seed, const Tally& tally) {
    std::printf("%-8s seed %u: %ld events in %.1f s (%.0f events/s), %ld violations, "
                "%ld handler errors\n",
                what, seed, tally.events, tally.seconds, tally.events / tally.seconds,
                tally.violations, tally.handlerErrors);
    if (tally.violations > 0)
        std::printf("         first: %s\n", tally.first.c_str());
}

} // namespace

int main(int argc, char* argv[]) {
    QApplication application(argc, argv);
    const auto now = std::chrono::system_clock::now().time_since_epoch();
    // The clock's count is cut to the width of unsigned. print() shows the result, which can be
    // passed back as the first argument.
    const unsigned seed = argc > 1 ? static_cast<unsigned>(std::strtoul(argv[1], nullptr, 10))
                                   : static_cast<unsigned>(now.count());
    const long modelEvents = argc > 2 ? std::strtol(argv[2], nullptr, 10) : 1'000'000;
    const long windowEvents = argc > 3 ? std::strtol(argv[3], nullptr, 10) : 100'000;

    std::printf("Soak: random events with every invariant checked after each one\n");
    const Tally model = soakModel(seed, modelEvents);
    print("model", seed, model);
    // Output to a pipe or file is buffered in full, so without the flush the model's figures would
    // appear only after the slower window part, and be lost if that part crashed.
    std::fflush(stdout);
    const Tally window = soakWindow(seed, windowEvents);
    print("window", seed, window);
    // Violations in either part give exit status 1.
    return model.violations + window.violations == 0 ? 0 : 1;
}
