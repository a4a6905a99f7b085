// SPDX-FileCopyrightText: 2026 The parking-experiment authors
// SPDX-License-Identifier: MIT
#pragma once

#include "support/recording_controls.h"
#include "ui/session/session.h"

#include <functional>
#include <optional>
#include <string>
#include <utility>
#include <vector>

// A front end that records, in order, what the session asked of it: the experiment's writes
// as RecordingControls writes them (`Label11.Caption="1"`), and the view's own steps as
// `focus Command1`, `help window`, `activate main window`, `ask ロタミナの実験|終了していいですか？`,
// `error ロタミナの実験|<text>`, `developer <note>`, `end`, `clipboard <text>`. It keeps the
// focus where it was told to and, as a user would, answers the question and closes the error
// box as set up; an unanswered one stays open until the test answers it.
class RecordingView final : public SessionView, public MultimediaControl {
public:
    std::vector<std::string> log;
    std::optional<ControlKey> focused;
    // nullopt: the question stays open (a page's box) until answer() is called.
    std::optional<bool> answerAtOnce = false;
    bool closeErrorsAtOnce = true;
    std::function<void(bool)> pendingAnswer;
    std::function<void()> pendingErrorClose;
    std::optional<ControlKey> failingControl;
    bool timerEnabled = false;

    std::vector<std::string> take() { return std::exchange(log, {}); }

    void answer(bool yes) { std::exchange(pendingAnswer, nullptr)(yes); }
    void closeError() { std::exchange(pendingErrorClose, nullptr)(); }

    void setCaption(ControlKey control, std::string_view caption) override {
        check(control);
        log.push_back(toString(control) + ".Caption=\"" + std::string(caption) + "\"");
    }
    void setVisible(ControlKey control, bool value) override {
        check(control);
        log.push_back(toString(control) + ".Visible=" + flag(value));
    }
    void setEnabled(ControlKey control, bool value) override {
        check(control);
        log.push_back(toString(control) + ".Enabled=" + flag(value));
    }
    void setTimerEnabled(bool value) override {
        log.push_back("Timer1.Enabled=" + flag(value));
        timerEnabled = value;
    }
    MultimediaControl& multimediaControl() override { return *this; }
    void setFileName(std::string_view fileName) override {
        log.push_back("MMControl1.FileName=\"" + std::string(fileName) + "\"");
    }
    void setCommand(std::string_view command) override {
        log.push_back("MMControl1.Command=\"" + std::string(command) + "\"");
    }

    std::optional<ControlKey> focusedControl() const override { return focused; }
    void focus(ControlKey control) override {
        log.push_back("focus " + toString(control));
        focused = control;
    }
    void showHelpWindow() override { log.push_back("help window"); }
    void activateMainWindow() override { log.push_back("activate main window"); }
    void ask(const Question& question, std::function<void(bool yes)> answered) override {
        log.push_back("ask " + std::string(question.title) + "|" + std::string(question.prompt));
        if (answerAtOnce)
            answered(*answerAtOnce);
        else
            pendingAnswer = std::move(answered);
    }
    void showError(std::string_view title, std::string_view text,
                   std::function<void()> closed) override {
        log.push_back("error " + std::string(title) + "|" + std::string(text));
        if (closeErrorsAtOnce)
            closed();
        else
            pendingErrorClose = std::move(closed);
    }
    void tellDeveloper(std::string_view note) override {
        log.push_back("developer " + std::string(note));
    }
    void endRun() override { log.push_back("end"); }
    void copyToClipboard(std::string_view text) override {
        log.push_back("clipboard " + std::string(text));
    }

private:
    static std::string flag(bool value) { return value ? "-1" : "0"; }
    void check(ControlKey control) const {
        if (failingControl && *failingControl == control)
            throw RunTimeError("write failed", "書けませんでした。");
    }
};

// A session over a recording view, after its Load, with the log emptied.
struct SessionFixture {
    RecordingView view;
    FixedClock clock;
    ScriptedRandom random;
    Session session{view, clock, random};

    SessionFixture() {
        session.load();
        view.take();
    }
    ExperimentState& state() { return session.experiment().state(); }
};
