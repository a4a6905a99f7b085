// SPDX-FileCopyrightText: 2026 The parking-experiment authors
// SPDX-License-Identifier: MIT
#pragma once

#include "model/control_key.h"
#include "model/controls.h"
#include "model/experiment.h"
#include "model/handler_boundary.h"
#include "ui/session/session_view.h"
#include "ui/session/undo_history.h"

#include <cstdint>
#include <functional>
#include <map>
#include <optional>
#include <set>
#include <string_view>
#include <vector>

class Clock;
class RandomSource;

// One run of the program around the experiment, the same in every front end: each event runs
// its handler inside the error boundary, the keyboard focus is handed on when a handler
// disables the button that had it, Help and Exit run their sequences, an error is reported,
// and once the run has ended nothing runs any more. The view (SessionView) is told what to
// show; nothing is read back from it but where the focus is.
class Session final : private Controls, private ErrorReporter {
public:
    // The keys a press of which clicks the focused button.
    enum class Key { Enter, Space, Other };

    // What the observers hear after each handler: its name ("Command1_Click",
    // "Timer1_Timer"), whether it ran to its end, and whether it left the experiment (its
    // snapshot: the state, the record and what the window shows of the lots) other than it
    // found it. A handler stopped part-way may have changed it all the same.
    struct HandlerRun {
        std::string_view handler;
        bool completed;
        bool changed;
    };
    // Runs after every handler, once the focus is handed on, except the one that ended the run
    // and any that came too late for it.
    using HandlerObserver = std::function<void(const HandlerRun& run, const Experiment&)>;

    Session(SessionView& view, Clock& clock, RandomSource& random);
    Session(const Session&) = delete;
    Session& operator=(const Session&) = delete;

    // The main window's events, once its controls are built.
    void load();      // Form1_Load
    void activated(); // Form1_Activate
    void timerTick(); // Timer1_Timer
    // A click on a command button or a car picture of the main window.
    void click(ControlKey control);
    // The main window's close box: a second Exit, which asks first.
    void closeRequested();
    // The help window was closed: the main window is the active one again, whatever had the
    // focus before, so its keys (Ctrl+C, Ctrl+Z) work at once.
    void helpClosed();
    // Ctrl+C: the roll record onto the clipboard, as "3,5,1".
    void copyRecord();
    // Ctrl+Shift+C: the group's result as one line (resultLine), without a link, under the
    // group's name when it has one.
    void copyResult(std::string_view group = {});
    // Puts a kept experiment back, as part of Load (Experiment::restore). What was done before
    // it is no longer undone.
    void restore(const ExperimentSnapshot& snapshot);

    // 元に戻す (Ctrl+Z): takes back the last change made by hand (a bay button of either lot,
    // a car picture, a counter's ↑ or ↓, 初期化), as far back as the last stop of the die, and
    // 初期化 whole, record and die included. Redo (Ctrl+Y, Ctrl+Shift+Z) makes again what undo
    // took back until the next change. The experiment comes back as after a stop of the die
    // (Experiment::restore): a die still rolling stands again on its last drawn face, with no
    // face drawn. Neither runs while a box of the program is open.
    void undo();
    void redo();
    bool canUndo() const { return history_.canUndo(); }
    bool canRedo() const { return history_.canRedo(); }

    // A key went down or up in any window of the program, with the window system's own
    // auto-repeat flag and, where it gives one, the event's time in milliseconds. A held key
    // acts once: true when the front end is to drop the press because it is the key's repeat.
    // A press of a key that is already down is one, and so is a press at the very time its key
    // went up, whatever the flag says: X11 sends each repeat as a release and a press of one
    // time stamp, and Qt marks the pair only when both have already arrived. So the Exit
    // question, too, takes only a fresh press, never the one that asked.
    bool keyPressed(Key key, bool autoRepeat, std::optional<std::uint64_t> time = std::nullopt);
    bool keyReleased(Key key, bool autoRepeat, std::optional<std::uint64_t> time = std::nullopt);
    // The program's windows have lost the keyboard: a key let go elsewhere sends them no
    // release, and must not swallow its next press here.
    void keyboardLost();

    void afterEachHandler(HandlerObserver observer);

    bool hasEnded() const { return ended_; }
    bool isAsking() const { return asking_; }
    Experiment& experiment() { return experiment_; }
    const Experiment& experiment() const { return experiment_; }

    // Where the focus goes when a handler has disabled the button that had it: the button a
    // pupil presses next.
    ControlKey buttonPressedNext() const;

private:
    // Controls: the experiment's writes, passed on to the view; enabled states are kept.
    void setCaption(ControlKey control, std::string_view caption) override;
    void setVisible(ControlKey control, bool visible) override;
    void setEnabled(ControlKey control, bool enabled) override;
    void setTimerEnabled(bool enabled) override;
    MultimediaControl& multimediaControl() override;
    // ErrorReporter
    void reportHandlerError(const HandlerError& error) override;

    // What a handler is to the undo history: not part of it (the die's start and ticks, Help,
    // Exit, undo itself), a change by hand, or the stop that draws a face.
    enum class Undo { Outside, Step, Boundary };
    void handle(std::string_view handler, const std::function<void()>& steps,
                Undo undo = Undo::Outside);
    void putBack(std::optional<ExperimentSnapshot> snapshot);
    void help();
    void exitProgram();
    void end();

    SessionView& view_;
    std::map<ControlKey, bool> buttonEnabled_;
    Experiment experiment_;
    std::vector<HandlerObserver> observers_;
    UndoHistory history_;
    std::set<Key> keysDown_;
    std::map<Key, std::uint64_t> releasedAt_; // the time of each key's last release
    bool ended_ = false;
    bool asking_ = false;
    bool reportingError_ = false;
};
