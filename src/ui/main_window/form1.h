#pragma once

#include "model/chance.h"
#include "model/controls.h"
#include "model/experiment.h"
#include "model/handler_boundary.h"

#include <QTimer>
#include <QWidget>

#include <functional>
#include <map>
#include <memory>

class HelpWindow;
class MMControl;
class QAbstractButton;

// The main window: the experiment's controls built from their window definition, the
// timer and the multimedia control, and one handler per event.
class Form1 final : public QWidget, private Controls, private ErrorReporter {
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
    const ExperimentState& state() const { return experiment_.state(); }
    ExperimentState& stateForTesting() { return experiment_.state(); }
    QTimer& timer1() { return timer1_; }
    MMControl& mmControl1() const { return *mmControl1_; }
    HelpWindow* helpWindow() const { return helpWindow_.get(); }
    // True once the run has ended (Exit, or the frame's close box, answered Yes).
    bool hasEnded() const { return ended_; }

protected:
    bool event(QEvent* event) override;
    void closeEvent(QCloseEvent* event) override;

private:
    // Controls
    void setCaption(ControlKey control, std::string_view caption) override;
    void setVisible(ControlKey control, bool visible) override;
    void setEnabled(ControlKey control, bool enabled) override;
    void setTimerEnabled(bool enabled) override;
    MultimediaControl& multimediaControl() override;
    // ErrorReporter
    void reportHandlerError(const HandlerError& error) override;

    void buildControls();
    void connectHandlers();
    QWidget& widget(ControlKey key) const;
    void handle(std::string_view handler, const std::function<void()>& steps);
    // Where the focus goes when a handler has disabled the button that had it.
    QWidget& buttonPressedNext() const;

    // The commands that do not touch the experiment.
    void help();
    void exitProgram();
    void endRun();

    Chance chance_;
    Experiment experiment_;
    std::map<ControlKey, QWidget*> controls_;
    QTimer timer1_;
    std::unique_ptr<MMControl> mmControl1_;
    std::unique_ptr<HelpWindow> helpWindow_;
    bool ended_ = false;
    bool reportingError_ = false;
};
