// SPDX-FileCopyrightText: 2026 The parking-experiment authors
// SPDX-License-Identifier: MIT
#pragma once

#include "model/control_key.h"
#include "model/experiment.h"
#include "model/experiment_state.h"

#include <algorithm>
#include <array>
#include <random>
#include <set>
#include <string>
#include <vector>

// What a user sees of the main window, asked alike of the real window and of recorded writes.
class Screen {
public:
    virtual ~Screen() = default;
    virtual bool visible(ControlKey control) const = 0;
    virtual bool enabled(ControlKey control) const = 0;
    virtual std::string caption(ControlKey control) const = 0;
    virtual bool rolling() const = 0; // Timer1 is on
};

// A user who does random things with the experiment's controls (never Help or Exit), from a
// seed; it keeps what it has done that the state does not record, and checks after each event
// that what the screen shows agrees with the state and with what was done.
class RandomUser {
public:
    struct Event {
        enum class Kind { Click, PictureClick, Tick, Activate };
        Kind kind;
        int index; // the button's number, or the picture's index
    };

    explicit RandomUser(unsigned seed) : random_(seed) {}

    // The next event a user can cause on this screen: an enabled button, a visible car
    // picture, a tick of the running timer or a return to the window.
    Event next(const Screen& screen) {
        static constexpr std::array buttons{1,  2,  4,  5,  6,  7,  8,  9,  10, 11,
                                            12, 13, 14, 15, 16, 17, 18, 19, 20};
        for (;;) {
            const int action = std::uniform_int_distribution<int>(0, 25)(random_);
            if (action < 19) {
                const int n = buttons[static_cast<std::size_t>(action)];
                if (screen.enabled(command(n)))
                    return {Event::Kind::Click, n};
            } else if (action < 22) {
                const int index = std::uniform_int_distribution<int>(1, 12)(random_);
                if (screen.visible(car(index)))
                    return {Event::Kind::PictureClick, index};
            } else if (action < 25) {
                if (screen.rolling())
                    return {Event::Kind::Tick, 0};
            } else {
                return {Event::Kind::Activate, 0};
            }
        }
    }

    // Notes an event once its handler has run.
    void done(const Event& event) {
        if (event.kind == Event::Kind::PictureClick && event.index <= 6)
            removedSinceToggle_[static_cast<std::size_t>(event.index)] = true;
        if (event.kind == Event::Kind::Tick)
            ++ticksSinceStart_;
        if (event.kind != Event::Kind::Click)
            return;
        const int n = event.index;
        if (n >= 5 && n <= 10)
            removedSinceToggle_[static_cast<std::size_t>(n - 4)] = false;
        if (n == 4)
            ticksSinceStart_ = 0;
        if (n == 1)
            ++stopsSinceInitialize_;
        if (n == 2) {
            stopsSinceInitialize_ = 0;
            removedSinceToggle_.fill(false);
        }
    }

    // What is wrong on the screen now; empty when everything agrees.
    std::vector<std::string> violations(const Screen& screen, const ExperimentState& s) const {
        std::vector<std::string> wrong;
        // The message is put together only for a violation: the soak checks millions of times.
        const auto expect = [&wrong](bool holds, const char* what, int number = 0) {
            if (!holds)
                wrong.push_back(number ? std::string(what) + " (" + std::to_string(number) + ")"
                                       : std::string(what));
        };
        std::set<int> faces;
        for (int k = 1; k <= dieFaces; ++k)
            if (screen.visible(image1(k)))
                faces.insert(k);
        const bool rolling = screen.rolling();
        const bool exhausted = stopsSinceInitialize_ >= recordCells;
        expect(rolling == screen.enabled(command(1)),
               "サイコロ止まる is enabled just while rolling");
        expect(rolling != screen.enabled(command(2)), "初期化 is disabled just while rolling");
        expect(screen.enabled(command(4)) == (!rolling && !exhausted),
               "サイコロころがる is enabled when idle with cells left");
        if (rolling) {
            expect(std::includes(std::set<int>{s.animFace, s.diceFace}.begin(),
                                 std::set<int>{s.animFace, s.diceFace}.end(), faces.begin(),
                                 faces.end()),
                   "while rolling only the animation's face and the last drawn one show");
            expect(ticksSinceStart_ == 0 || faces.contains(s.animFace),
                   "the animation's face shows after a tick");
        } else {
            expect(faces == std::set<int>{s.diceFace}, "when idle the drawn face alone shows");
        }
        for (int k = 1; k <= 6; ++k) {
            const bool parked = s.fixedSlotState(k) == 1;
            const bool removed = removedSinceToggle_[static_cast<std::size_t>(k)];
            expect(screen.visible(car(k)) == (parked && !removed),
                   "a fixed-lot car shows when parked and not taken out", k);
            const std::string bay = screen.caption(command(14 + k));
            expect(screen.visible(car(k + 6)) == !bay.empty(),
                   "a free-lot car shows when its bay is named", k);
        }
        expect(s.fixedMoveCount >= 0 && s.freeMoveCount >= 0, "no count below 0");
        expect(screen.caption(label(11)) == decimalText(s.fixedMoveCount),
               "Label11 shows the count");
        expect(screen.caption(label(15)) == decimalText(s.freeMoveCount),
               "Label15 shows the count");
        const int filled = std::min(stopsSinceInitialize_, recordCells);
        for (int n = 1; n <= recordCells; ++n)
            expect(screen.caption(labme(n)).empty() == (n > filled),
                   "record cells are filled just up to the stops made", n);
        return wrong;
    }

    std::mt19937& random() { return random_; }

private:
    std::mt19937 random_;
    std::array<bool, 7> removedSinceToggle_{};
    int stopsSinceInitialize_ = 0;
    int ticksSinceStart_ = 0;
};
