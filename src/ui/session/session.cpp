// SPDX-FileCopyrightText: 2026 The parking-experiment authors
// SPDX-License-Identifier: MIT
#include "ui/session/session.h"

#include "model/click_handlers.h"
#include "sound/sound_cue.h"
#include "ui/session/group_result.h"
#include "ui/shared/form1_definition.h"
#include "ui/shared/texts.h"

#include <optional>
#include <string>

Session::Session(SessionView& view, Clock& clock, RandomSource& random)
    : view_(view), experiment_(*this, clock, random) {
    for (const ControlDef& def : form1Controls())
        if (def.kind() == ControlKind::CommandButton)
            buttonEnabled_[def.key] = def.enabled;
}

void Session::load() {
    handle("Form1_Load", [this] { experiment_.loadInitialState(); });
}

void Session::activated() {
    handle("Form1_Activate", [this] { experiment_.refreshCounters(); });
}

void Session::timerTick() {
    handle("Timer1_Timer", [this] { experiment_.timerTick(); });
}

void Session::click(ControlKey control) {
    if (control == command(21)) {
        handle("Command21_Click", [this] { help(); });
        return;
    }
    if (control == command(3)) {
        handle("Command3_Click", [this] { exitProgram(); });
        return;
    }
    // Starting the die changes nothing that undo could take back; its stop draws a face.
    const Undo undo = control == command(1)   ? Undo::Boundary
                      : control == command(4) ? Undo::Outside
                                              : Undo::Step;
    for (const ClickHandler& click : experimentClickHandlers())
        if (click.control == control) {
            const auto steps = [this, &click] { click.steps(experiment_); };
            handle(click.name, steps, undo);
            return;
        }
}

void Session::closeRequested() {
    handle("Form1_QueryUnload", [this] { exitProgram(); });
}

void Session::helpClosed() {
    if (!ended_)
        view_.activateMainWindow();
}

void Session::copyRecord() {
    handle("Form1_Copy", [this] { view_.copyToClipboard(experiment_.rollRecordText()); });
}

void Session::copyResult(std::string_view group) {
    handle("Form1_CopyResult", [this, group] {
        view_.copyToClipboard(resultLine(GroupResult::of(experiment_, group)));
    });
}

void Session::restore(const ExperimentSnapshot& snapshot) {
    history_.forget();
    handle("Form1_Load", [this, &snapshot] { experiment_.restore(snapshot); });
}

void Session::undo() {
    if (asking_ || reportingError_)
        return; // a box is open: no window takes input
    handle("Form1_Undo", [this] { putBack(history_.undo(experiment_.snapshot())); });
}

void Session::redo() {
    if (asking_ || reportingError_)
        return;
    handle("Form1_Redo", [this] { putBack(history_.redo(experiment_.snapshot())); });
}

void Session::putBack(std::optional<ExperimentSnapshot> snapshot) {
    if (snapshot)
        experiment_.restore(*snapshot);
}

void Session::handle(std::string_view handler, const std::function<void()>& steps, Undo undo) {
    if (ended_)
        return; // once the run has ended no handler runs
    // Not the state alone: the 40th stop can draw the face drawn last, and a click on a car
    // whose bays are already blank changes only what the window shows. Taken only for someone
    // who watches, or for a change undo may take back: this runs at every tick of the die too.
    const bool watched = !observers_.empty();
    const std::optional<ExperimentSnapshot> before =
        watched || undo == Undo::Step ? std::optional(experiment_.snapshot()) : std::nullopt;
    const std::optional<ControlKey> focused = view_.focusedControl();
    const bool completed = runHandler(handler, steps, *this);
    // A handler stopped part-way may have changed the experiment all the same: that is taken
    // back too. A stop that failed may have drawn its face already.
    const bool changed = before && experiment_.snapshot() != *before;
    if (undo == Undo::Step && changed)
        history_.changed(*before);
    else if (undo == Undo::Boundary)
        history_.forget();
    if (ended_)
        return;
    if (focused) {
        const auto button = buttonEnabled_.find(*focused);
        if (button != buttonEnabled_.end() && !button->second)
            view_.focus(buttonPressedNext());
    }
    if (!watched)
        return;
    const HandlerRun run{handler, completed, changed};
    for (const HandlerObserver& observer : observers_)
        observer(run, experiment_);
}

ControlKey Session::buttonPressedNext() const {
    // Left to the toolkit, the focus would move on in tab order, to Exit (whose question has
    // Yes as its default) or to a free-lot count-down, or leave the window. With the die used
    // up, Initialize would wipe the record at the next Space: HELP is the one button where a
    // stray key does no harm.
    for (int n : {1, 4})
        if (buttonEnabled_.at(command(n)))
            return command(n);
    return command(21);
}

void Session::help() {
    playSoundCue(multimediaControl(), "pinpon.wav");
    view_.showHelpWindow();
}

void Session::exitProgram() {
    playSoundCue(multimediaControl(), "endpinpon.wav");
    asking_ = true;
    view_.ask({ui_texts::programTitle, ui_texts::exitQuestion}, [this](bool yes) {
        asking_ = false;
        if (yes && !ended_)
            runHandler(
                "Command3_Click", [this] { end(); }, *this);
    });
}

void Session::end() {
    ended_ = true;
    view_.endRun();
}

bool Session::keyPressed(Key key, bool autoRepeat, std::optional<std::uint64_t> time) {
    if (key == Key::Other)
        return false;
    const bool alreadyDown = !keysDown_.insert(key).second;
    const auto released = releasedAt_.find(key);
    const bool atItsRelease = time && released != releasedAt_.end() && released->second == *time;
    return autoRepeat || alreadyDown || atItsRelease;
}

bool Session::keyReleased(Key key, bool autoRepeat, std::optional<std::uint64_t> time) {
    if (key == Key::Other)
        return false;
    if (autoRepeat)
        return true; // the key is still down: the press that follows is its repeat
    keysDown_.erase(key);
    if (time)
        releasedAt_[key] = *time;
    else
        releasedAt_.erase(key);
    return false;
}

void Session::keyboardLost() {
    // The time of each release stays: a repeat's press can still come after it.
    keysDown_.clear();
}

void Session::afterEachHandler(HandlerObserver observer) {
    observers_.push_back(std::move(observer));
}

void Session::reportHandlerError(const HandlerError& error) {
    // The handler's name means nothing to a pupil; it goes to developers.
    view_.tellDeveloper(std::string(error.handler) + ": " + std::string(error.detail));
    if (reportingError_)
        return; // a second error while the first is on screen (a timer tick, say) is not stacked
    reportingError_ = true;
    view_.showError(ui_texts::programTitle, ui_texts::errorReport(error.explanation),
                    [this] { reportingError_ = false; });
}

void Session::setCaption(ControlKey control, std::string_view caption) {
    view_.setCaption(control, caption);
}

void Session::setVisible(ControlKey control, bool visible) { view_.setVisible(control, visible); }

void Session::setEnabled(ControlKey control, bool enabled) {
    view_.setEnabled(control, enabled);
    const auto button = buttonEnabled_.find(control);
    if (button != buttonEnabled_.end())
        button->second = enabled;
}

void Session::setTimerEnabled(bool enabled) { view_.setTimerEnabled(enabled); }

MultimediaControl& Session::multimediaControl() { return view_.multimediaControl(); }
