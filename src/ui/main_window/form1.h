// SPDX-FileCopyrightText: 2026 The parking-experiment authors
//
// SPDX-License-Identifier: MIT

#pragma once

#include "model/chance.h"
#include "ui/session/session.h"

#include <QTimer>
#include <QEvent>
#include <QWidget>

#include <functional>
#include <map>
#include <memory>
#include <optional>

class HelpWindow;
class MMControl;
class QAbstractButton;

// The main window: the experiment's controls built from their window definition, the timer
// and the multimedia control. Its events go to the session, which runs their handlers and
// tells the window what to do (SessionView).
class Form1 final : public QWidget, private SessionView {
    Q_OBJECT

public:
    // The die's clock and random source; the real ones unless a test brings its own.
    struct Chance {
        std::unique_ptr<Clock> clock = std::make_unique<SystemClock>();
        std::unique_ptr<RandomSource> random = std::make_unique<MersenneRandomSource>();
    };

    Form1();
    explicit Form1(Chance chance);
    ~Form1() override;

    // Shows the window as the start-up window: visible and the active window, whose first
    // Activate fills the move counters.
    void showAsStartupWindow();

    // For tests and tools that look at the window as a user would.
    QWidget* control(ControlKey key) const;
    QAbstractButton* button(int commandNumber) const;
    const ExperimentState& state() const { return session_.experiment().state(); }
    ExperimentState& stateForTesting() { return session_.experiment().state(); }
    Session& session() { return session_; }
    QTimer& timer1() { return timer1_; }
    MMControl& mmControl1() const { return *mmControl1_; }
    HelpWindow* helpWindow() const { return helpWindow_.get(); }
    // True once the run has ended (Exit, or the frame's close box, answered Yes).
    bool hasEnded() const { return session_.hasEnded(); }

protected:
    bool event(QEvent* event) override;
    void closeEvent(QCloseEvent* event) override;
    // Every key of the program's windows and boxes passes here first: the session drops a
    // held key's repeats.
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    // Controls
    void setCaption(ControlKey control, std::string_view caption) override;
    void setVisible(ControlKey control, bool visible) override;
    void setEnabled(ControlKey control, bool enabled) override;
    void setTimerEnabled(bool enabled) override;
    MultimediaControl& multimediaControl() override;
    // SessionView
    std::optional<ControlKey> focusedControl() const override;
    void focus(ControlKey control) override;
    void showHelpWindow() override;
    void activateMainWindow() override;
    void ask(const Question& question, std::function<void(bool yes)> answered) override;
    void showError(std::string_view title, std::string_view text,
                   std::function<void()> closed) override;
    void tellDeveloper(std::string_view note) override;
    void endRun() override;
    void copyToClipboard(std::string_view text) override;

    void buildControls();
    void connectHandlers();
    QWidget& widget(ControlKey key) const;

    Chance chance_;
    Session session_;
    std::map<ControlKey, QWidget*> controls_;
    std::map<const QWidget*, ControlKey> keys_;
    QTimer timer1_;
    std::unique_ptr<MMControl> mmControl1_;
    std::unique_ptr<HelpWindow> helpWindow_;
    // The key event judged last, which the filter may see again on its way.
    struct SeenKeyEvent {
        QEvent::Type type;
        Session::Key key;
        quint64 time;
        bool autoRepeat;
        bool operator==(const SeenKeyEvent&) const = default;
    };
    std::optional<SeenKeyEvent> lastKeyEvent_;
    bool lastKeyDropped_ = false;
    bool soundPrepared_ = false; // the audio module's loading is under way or done
};
