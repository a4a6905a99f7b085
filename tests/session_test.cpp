// SPDX-FileCopyrightText: 2026 The parking-experiment authors
// SPDX-License-Identifier: MIT

// The session between the experiment and a front end, over a view that records what it was
// asked to do: what both editions do around the model, tested once.
#include "support/recording_view.h"

#include <QTest>

#include <cstdint>
#include <optional>
#include <sstream>
#include <string>
#include <vector>

namespace {

// The view's own steps in the log, without the experiment's property writes.
std::vector<std::string> viewSteps(const std::vector<std::string>& log) {
    std::vector<std::string> steps;
    for (const std::string& entry : log)
        if (entry.find('=') == std::string::npos || entry.starts_with("error ") ||
            entry.starts_with("developer ") || entry.starts_with("clipboard "))
            steps.push_back(entry);
    return steps;
}

// The five writes of one cue.
std::vector<std::string> cue(const std::string& file) {
    return {"MMControl1.Command=\"Stop\"", "MMControl1.Command=\"Close\"",
            "MMControl1.FileName=\"" + file + "\"", "MMControl1.Command=\"Open\"",
            "MMControl1.Command=\"Sound\""};
}

std::vector<std::string> operator+(std::vector<std::string> a, const std::vector<std::string>& b) {
    a.insert(a.end(), b.begin(), b.end());
    return a;
}

bool contains(const std::vector<std::string>& log, const std::string& entry) {
    for (const std::string& e : log)
        if (e == entry)
            return true;
    return false;
}

const std::string askExit = "ask ロタミナの実験|終了していいですか？";

// Plays key events written as words into the session and gives back, for each, whether it
// was dropped ("x") or kept ("."). A word is the key (E Enter, S Space, O another key), "+"
// for a press or "-" for a release, the time in milliseconds or "?" for none, and "r" when the
// platform marks it as a repeat; "lost" is the keyboard going to another program.
std::string playKeys(Session& session, const std::string& words) {
    std::istringstream in(words);
    std::string result;
    for (std::string word; in >> word;) {
        if (word == "lost") {
            session.keyboardLost();
            continue;
        }
        const Session::Key key = word[0] == 'E'   ? Session::Key::Enter
                                 : word[0] == 'S' ? Session::Key::Space
                                                  : Session::Key::Other;
        const bool marked = word.back() == 'r';
        const std::string time = word.substr(2, word.size() - 2 - (marked ? 1 : 0));
        const std::optional<std::uint64_t> at =
            time == "?" ? std::nullopt : std::optional<std::uint64_t>(std::stoull(time));
        const bool dropped = word[1] == '+' ? session.keyPressed(key, marked, at)
                                            : session.keyReleased(key, marked, at);
        result += dropped ? 'x' : '.';
    }
    return result;
}

} // namespace

class SessionTest : public QObject {
    Q_OBJECT

private slots:
    // A click runs the handler of that control, and only that one.
    void aClickRunsItsHandler_data() {
        QTest::addColumn<int>("button");
        QTest::addColumn<QString>("write"); // one write the handler makes
        QTest::newRow("↑ of the fixed lot") << 11 << "Label11.Caption=\"1\"";
        QTest::newRow("↑ of the free lot") << 14 << "Label15.Caption=\"1\"";
        QTest::newRow("② of the fixed lot") << 6 << "car(2).Visible=-1";
        QTest::newRow("the deepest right bay of the free lot") << 20 << "Command20.Caption=\"①\"";
        QTest::newRow("サイコロころがる") << 4 << "Timer1.Enabled=-1";
    }
    void aClickRunsItsHandler() {
        QFETCH(int, button);
        QFETCH(QString, write);
        SessionFixture f;
        f.session.click(command(button));
        const std::vector<std::string> log = f.view.take();
        QVERIFY2(contains(log, write.toStdString()), write.toStdString().c_str());
        QCOMPARE(viewSteps(log), std::vector<std::string>{});
    }

    void aClickOnACarTakesItOut() {
        SessionFixture f;
        f.session.click(command(5)); // car 1 parks in its fixed bay
        f.view.take();
        f.session.click(car(1));
        QVERIFY(contains(f.view.take(), "car(1).Visible=0"));
    }

    // A label is no button: clicking it runs nothing.
    void aClickOnAControlWithoutHandlerDoesNothing() {
        SessionFixture f;
        f.session.click(label(11));
        f.session.click(labme(1));
        QCOMPARE(f.view.take(), std::vector<std::string>{});
    }

    // A handler that disables the button with the focus hands it to the button a pupil
    // presses next: サイコロ止まる while rolling, サイコロころがる once stopped, HELP once
    // the die is used up. Clicks here come with the focus where the table says.
    void focusAfterAHandler_data() {
        QTest::addColumn<int>("nextRoll");   // the record cell the next stop writes
        QTest::addColumn<QString>("clicks"); // buttons, each clicked with the focus on it
        QTest::addColumn<QString>("moves");  // the view's focus steps, in order
        QTest::newRow("rolling: to サイコロ止まる") << 1 << "4" << "focus Command1";
        QTest::newRow("stopped: to サイコロころがる") << 1 << "4 1"
                                                  << "focus Command1,focus Command4";
        QTest::newRow("40th stop: to HELP, not 初期化") << 40 << "4 1"
                                                    << "focus Command1,focus Command21";
        QTest::newRow("初期化 after the 40th stays") << 40 << "4 1 2"
                                                 << "focus Command1,focus Command21";
        QTest::newRow("a button that stays enabled keeps it") << 1 << "12 11 5" << "";
    }
    void focusAfterAHandler() {
        QFETCH(int, nextRoll);
        QFETCH(QString, clicks);
        QFETCH(QString, moves);
        SessionFixture f;
        f.state().rollCount = static_cast<Int16>(nextRoll);
        std::istringstream buttons(clicks.toStdString());
        std::vector<std::string> steps;
        for (int n; buttons >> n;) {
            f.view.focused = command(n);
            f.session.click(command(n));
            for (const std::string& step : viewSteps(f.view.take()))
                steps.push_back(step);
        }
        std::string joined;
        for (const std::string& step : steps)
            joined += (joined.empty() ? "" : ",") + step;
        QCOMPARE(joined, moves.toStdString());
    }

    // The focus elsewhere (on another button, in the help window, nowhere) stays there.
    void focusOnAnotherControlStaysPut_data() {
        QTest::addColumn<bool>("focusInTheWindow");
        QTest::newRow("on ↑") << true;
        QTest::newRow("outside the main window") << false;
    }
    void focusOnAnotherControlStaysPut() {
        QFETCH(bool, focusInTheWindow);
        SessionFixture f;
        f.view.focused = focusInTheWindow ? std::optional<ControlKey>(command(11)) : std::nullopt;
        f.session.click(command(4));
        f.session.click(command(1));
        QCOMPARE(viewSteps(f.view.take()), std::vector<std::string>{});
    }

    // 初期化 is disabled while the die rolls: clicked by the mouse with the focus on it
    // (the focus stays where the last key left it), the focus goes to サイコロ止まる.
    void focusOnInitializeWhenTheDieStartsMovesToStop() {
        SessionFixture f;
        f.view.focused = command(2);
        f.session.click(command(4));
        QCOMPARE(viewSteps(f.view.take()), std::vector<std::string>{"focus Command1"});
    }

    void helpPlaysItsCueThenShowsTheWindow() {
        SessionFixture f;
        f.session.click(command(21));
        QCOMPARE(f.view.take(), cue("pinpon.wav") + std::vector<std::string>{"help window"});
        f.session.click(command(21));
        QCOMPARE(f.view.take(), cue("pinpon.wav") + std::vector<std::string>{"help window"});
    }

    // Closing the help window hands the activation back to the main window, every time; once
    // the run has ended (the help window closing with it) nothing more.
    void closingHelpActivatesTheMainWindow() {
        SessionFixture f;
        f.session.click(command(21));
        f.view.take();
        f.session.helpClosed();
        QCOMPARE(f.view.take(), std::vector<std::string>{"activate main window"});
        f.view.answerAtOnce = true;
        f.session.click(command(3));
        f.view.take();
        f.session.helpClosed();
        QCOMPARE(f.view.take(), std::vector<std::string>{});
    }

    // 終了 and the frame's close box alike: the exit cue, then the question.
    void exitAnsweredNoChangesNothing_data() {
        QTest::addColumn<bool>("closeBox");
        QTest::newRow("終了") << false;
        QTest::newRow("close box") << true;
    }
    void exitAnsweredNoChangesNothing() {
        QFETCH(bool, closeBox);
        SessionFixture f;
        f.session.click(command(11));
        f.session.click(command(4));
        f.view.take();
        const ExperimentState before = f.state();
        f.view.answerAtOnce = false;
        if (closeBox)
            f.session.closeRequested();
        else
            f.session.click(command(3));
        QCOMPARE(f.view.take(), cue("endpinpon.wav") + std::vector<std::string>{askExit});
        QVERIFY(!f.session.hasEnded());
        QVERIFY(f.state() == before);
        QVERIFY(f.view.timerEnabled); // the die rolls on
        f.session.timerTick();
        QVERIFY(!f.view.take().empty());
    }

    void exitAnsweredYesEndsTheRun() {
        SessionFixture f;
        f.view.answerAtOnce = true;
        f.session.click(command(3));
        QCOMPARE(f.view.take(),
                 (cue("endpinpon.wav") + std::vector<std::string>{askExit, "end"}));
        QVERIFY(f.session.hasEnded());
        // Nothing runs once the run has ended.
        f.session.click(command(11));
        f.session.click(command(21));
        f.session.click(command(3));
        f.session.timerTick();
        f.session.activated();
        f.session.copyRecord();
        QCOMPARE(f.view.take(), std::vector<std::string>{});
        QCOMPARE(f.state().fixedMoveCount, Int16{0});
    }

    // The page's question is answered after the click's handler has returned.
    void aLaterAnswerEndsTheRunThen() {
        SessionFixture f;
        f.view.answerAtOnce = std::nullopt;
        f.session.click(command(3));
        QVERIFY(f.session.isAsking());
        QVERIFY(!f.session.hasEnded());
        f.view.take();
        f.view.answer(true);
        QVERIFY(!f.session.isAsking());
        QCOMPARE(f.view.take(), std::vector<std::string>{"end"});
        QVERIFY(f.session.hasEnded());
    }

    // The error report: the pupil's explanation and that the experiment goes on, under the
    // program's title; the handler and the detail go to developers only.
    void anErrorIsReportedOnce() {
        SessionFixture f;
        f.view.closeErrorsAtOnce = false;
        f.state().fixedMoveCount = 32767;
        f.session.click(command(11));
        const std::string report =
            "error ロタミナの実験|数がいちばん大きい 32767 になっているので、これ以上増やせま"
            "せん。\nここまでの記録はそのまま残っていて、実験はこのまま続けられます。";
        QCOMPARE(viewSteps(f.view.take()),
                 (std::vector<std::string>{"developer Command11_Click: オーバーフローしました。",
                                           report}));
        // A second error while the box is open is noted but not stacked.
        f.session.click(command(11));
        QCOMPARE(viewSteps(f.view.take()),
                 std::vector<std::string>{"developer Command11_Click: オーバーフローしました。"});
        f.view.closeError();
        f.session.click(command(11));
        QCOMPARE(viewSteps(f.view.take()).back(), report);
        QCOMPARE(f.state().fixedMoveCount, Int16{32767});
        // The run goes on.
        f.session.click(command(12));
        QCOMPARE(f.state().fixedMoveCount, Int16{32766});
    }

    // A write that fails ends the handler there; the steps before it stay done.
    void aFailingWriteEndsTheHandlerThere() {
        SessionFixture f;
        f.view.failingControl = command(1); // the third write of サイコロころがる
        f.view.focused = command(4);
        f.session.click(command(4));
        const std::vector<std::string> log = f.view.take();
        QCOMPARE(log.front(), std::string("Command2.Enabled=0"));
        QVERIFY(contains(log, "Command4.Enabled=0"));
        QVERIFY(!contains(log, "Timer1.Enabled=-1"));
        QVERIFY(contains(log, "developer Command4_Click: write failed"));
        // Command4 went disabled under the focus; Command1 never came on: HELP.
        QCOMPARE(log.back(), std::string("focus Command21"));
    }

    void copyPutsTheRecordOnTheClipboard() {
        SessionFixture f;
        f.session.copyRecord();
        QCOMPARE(f.view.take(), std::vector<std::string>{"clipboard "});
        // floor(r * 6 + 1): 0.4 draws 3, 0.7 draws 5, 0.0 draws 1.
        f.random.values = {0.4f, 0.7f, 0.0f};
        for (int i = 0; i < 3; ++i) {
            f.session.click(command(4));
            f.session.click(command(1));
        }
        f.view.take();
        f.session.copyRecord();
        QCOMPARE(f.view.take(), std::vector<std::string>{"clipboard 3,5,1"});
    }

    // The hook for what follows a handler (keeping the experiment, announcing): every
    // handler, by name, whether it ran to its end and whether it changed the experiment.
    void observersHearOfEveryHandler() {
        SessionFixture f;
        std::vector<std::string> heard;
        f.session.afterEachHandler([&](const Session::HandlerRun& run, const Experiment& e) {
            heard.push_back(std::string(run.handler) + (run.completed ? " done" : " stopped") +
                            (run.changed ? " changed " : " same ") +
                            std::to_string(e.state().fixedMoveCount) + " " + e.rollRecordText());
        });
        f.random.values = {0.4f};
        f.view.answerAtOnce = false;
        f.session.activated();
        f.session.click(command(21));
        f.session.click(command(3));
        f.session.copyRecord();
        f.session.click(command(12)); // ↓ at 0 stays 0
        f.session.click(command(11));
        f.session.click(command(4)); // switches buttons and the timer only
        f.session.timerTick();
        f.session.click(command(1));
        QCOMPARE(heard, (std::vector<std::string>{
                            "Form1_Activate done same 0 ", "Command21_Click done same 0 ",
                            "Command3_Click done same 0 ", "Form1_Copy done same 0 ",
                            "Command12_Click done same 0 ", "Command11_Click done changed 1 ",
                            "Command4_Click done same 1 ", "Timer1_Timer done changed 1 ",
                            "Command1_Click done changed 1 3"}));

        // Stopped part-way: before anything changed, and after the face was drawn.
        heard.clear();
        f.state().fixedMoveCount = 32767;
        f.session.click(command(11)); // overflows before the write
        f.view.failingControl = labme(2);
        f.random.values = {0.7f}; // a 5, not the 3 of the last stop
        f.session.click(command(4));
        f.session.click(command(1)); // draws, then cannot write the cell
        QCOMPARE(heard, (std::vector<std::string>{"Command11_Click stopped same 32767 3",
                                                  "Command4_Click done same 32767 3",
                                                  "Command1_Click stopped changed 32767 3"}));

        // The handler that ends the run is not followed by anything.
        heard.clear();
        f.view.answerAtOnce = true;
        f.session.click(command(3));
        QVERIFY(f.session.hasEnded());
        QCOMPARE(heard, std::vector<std::string>{});
    }

    // Changes the state record cannot tell: the 40th stop that draws the face drawn last,
    // and a click on a parked car while every free bay is already blank.
    void changesBesideTheStateRecord() {
        SessionFixture f;
        f.random.values = {0.4f}; // every draw is a 3
        for (int roll = 1; roll <= 39; ++roll) {
            f.session.click(command(4));
            f.session.click(command(1));
        }
        QCOMPARE(f.state().rollCount, Int16{40});
        f.session.click(command(5)); // car 1 parks
        f.session.click(car(1));     // and leaves: every free bay is blank now
        f.session.click(command(5)); // out of its bay
        f.session.click(command(5)); // and back in
        f.session.click(command(4));
        std::vector<std::string> changed;
        f.session.afterEachHandler([&](const Session::HandlerRun& run, const Experiment&) {
            if (run.changed)
                changed.emplace_back(run.handler);
        });
        const ExperimentState before = f.state();
        f.session.click(command(1));
        f.session.click(car(1));
        QVERIFY(f.state() == before);
        QCOMPARE(changed, (std::vector<std::string>{"Command1_Click", "car_Click"}));
        QCOMPARE(f.session.experiment().rollRecordText().size(), std::size_t{40 * 2 - 1});
    }

    // A kept experiment put back runs as Load, inside the boundary, and the buttons it
    // switches count for the focus as any handler's writes do.
    void restoringAKeptExperiment() {
        SessionFixture f;
        f.random.values = {0.4f};
        f.session.click(command(11));
        f.session.click(command(4));
        f.session.click(command(1));
        const ExperimentSnapshot kept = f.session.experiment().snapshot();

        SessionFixture g;
        std::vector<std::string> heard;
        g.session.afterEachHandler([&](const Session::HandlerRun& run, const Experiment&) {
            heard.push_back(std::string(run.handler) + (run.changed ? " changed" : " same"));
        });
        g.session.restore(kept);
        QCOMPARE(heard, std::vector<std::string>{"Form1_Load changed"});
        QVERIFY(g.session.experiment().snapshot() == kept);
        QCOMPARE(g.session.experiment().rollRecordText(), std::string("3"));
        g.view.focused = command(4);
        g.session.click(command(4));
        QCOMPARE(viewSteps(g.view.take()).back(), std::string("focus Command1"));
    }

    // A held key acts once: the auto-repeated presses of Enter and Space are dropped.
    void autoRepeatedPressesAreDropped_data() {
        QTest::addColumn<int>("key"); // Session::Key
        QTest::addColumn<bool>("autoRepeat");
        QTest::addColumn<bool>("dropped");
        QTest::newRow("Enter") << int(Session::Key::Enter) << false << false;
        QTest::newRow("Enter repeated") << int(Session::Key::Enter) << true << true;
        QTest::newRow("Space") << int(Session::Key::Space) << false << false;
        QTest::newRow("Space repeated") << int(Session::Key::Space) << true << true;
        QTest::newRow("another key repeated") << int(Session::Key::Other) << true << false;
    }
    void autoRepeatedPressesAreDropped() {
        QFETCH(int, key);
        QFETCH(bool, autoRepeat);
        QFETCH(bool, dropped);
        SessionFixture f;
        QCOMPARE(f.session.keyPressed(static_cast<Session::Key>(key), autoRepeat), dropped);
    }

    // A held key acts once whatever the platform's flag says: a press of a key that is down,
    // or at the very time of its release, is the key's repeat.
    void heldKeysActOnce_data() {
        QTest::addColumn<std::string>("events");
        QTest::addColumn<std::string>("dropped");
        QTest::newRow("press, release, press again")
            << std::string("E+100 E-200 E+300") << std::string("...");
        QTest::newRow("repeats as presses only")
            << std::string("E+100 E+600 E+633 E-700 E+800") << std::string(".xx..");
        QTest::newRow("repeats as pairs of one time, unmarked (X11 under load)")
            << std::string("S+100 S-600 S+600 S-633 S+633 S-900 S+1000") << std::string("..x.x..");
        QTest::newRow("repeats as pairs, marked")
            << std::string("E+100 E-600r E+600r E-900 E+950") << std::string(".xx..");
        QTest::newRow("some pairs marked, some not")
            << std::string("E+100 E-600r E+600r E-633 E+633 E-666r E+666r E-900")
            << std::string(".xx.xxx.");
        QTest::newRow("a press at another key's release is fresh")
            << std::string("S+100 S-200 E+200 E-300") << std::string("....");
        QTest::newRow("a press at an earlier release of its key is fresh")
            << std::string("E+100 E-200 E+300 E-400 S+500 E+200") << std::string("......");
        QTest::newRow("Enter and Space held together")
            << std::string("E+100 S+150 E+600 S+600") << std::string("..xx");
        QTest::newRow("no times: a release then a press is fresh")
            << std::string("E+? E-? E+? E+?") << std::string("...x");
        QTest::newRow("other keys are the toolkit's")
            << std::string("O+100 O+600 O-600r O+600r") << std::string("....");
        QTest::newRow("let go in another program: the next press is fresh")
            << std::string("E+100 lost E+5000") << std::string("..");
        QTest::newRow("lost between a repeat's release and press")
            << std::string("E+100 E-600 lost E+600 E-900") << std::string("..x.");
    }
    void heldKeysActOnce() {
        QFETCH(std::string, events);
        QFETCH(std::string, dropped);
        SessionFixture f;
        QCOMPARE(playKeys(f.session, events), dropped);
    }

    // The Exit question answers only a press that began after it opened: the key that was
    // down when it opened counts again once it has been let go.
    void theQuestionAnswersOnlyAFreshPress() {
        SessionFixture f;
        f.view.answerAtOnce = std::nullopt;
        QVERIFY(!f.session.keyPressed(Session::Key::Enter, false)); // clicks 終了
        f.session.click(command(3));
        QVERIFY(f.session.isAsking());
        QVERIFY(f.session.keyPressed(Session::Key::Enter, true));
        // Some platforms do not mark a repeat as one: still the same press.
        QVERIFY(f.session.keyPressed(Session::Key::Enter, false));
        QVERIFY(f.session.keyReleased(Session::Key::Enter, true));
        QVERIFY(f.session.keyPressed(Session::Key::Enter, false));
        QVERIFY(!f.session.keyPressed(Session::Key::Space, false)); // Space was up: fresh
        QVERIFY(!f.session.keyReleased(Session::Key::Space, false));
        QVERIFY(!f.session.keyReleased(Session::Key::Enter, false));
        QVERIFY(!f.session.keyPressed(Session::Key::Enter, false)); // pressed anew
        f.view.answer(false);
        // Held once the question is gone, a key is an ordinary key again.
        QVERIFY(!f.session.keyPressed(Session::Key::Space, false));
        QVERIFY(f.session.keyPressed(Session::Key::Space, true));
    }
};

QTEST_APPLESS_MAIN(SessionTest)
#include "session_test.moc"
