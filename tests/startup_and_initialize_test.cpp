// SPDX-FileCopyrightText: 2026 The parking-experiment authors
//
// SPDX-License-Identifier: MIT

#include "support/recording_controls.h"
#include "support/write_series.h"

#include <QTest>

#include <string>
#include <vector>

namespace {

// Checks the state and the control writes that an Experiment produces on load and on initialize,
// using recorders in place of a window. afterLoad() builds the state that both must end in, while
// dirty() first moves fields away from it, so that a reset that is skipped shows up as a
// difference. Writes are compared as text in the order they were made.
ExperimentState afterLoad() {
    ExperimentState s;
    s.diceFace = 1;
    s.rollCount = 1;
    s.animFace = 1;
    s.fixedSlotState.fill(-1);
    s.freeSlotPos.fill(0);
    s.fixedMoveCount = 0;
    s.freeMoveCount = 0;
    const char* circled[] = {"①", "②", "③", "④", "⑤", "⑥"};
    // The array counts from 0 and the labels from 1, so slotLabels(3) takes circled[2], "③".
    // Elements 0 and 7 stay empty.
    for (int j = 1; j <= 6; ++j)
        s.slotLabels(j) = circled[j - 1];
    return s;
}

// A state in the middle of an experiment: every field away from its start value.
void dirty(ExperimentState& s) {
    s.diceFace = 5;
    s.animFace = 3;
    s.rollCount = 40;
    s.fixedMoveCount = 3;
    s.freeMoveCount = 7;
    s.fixedSlotState.fill(1);
    s.freeSlotPos.fill(4);
}

const std::vector<std::string> startCue{
    R"(MMControl1.Command="Stop")",        R"(MMControl1.Command="Close")",
    R"(MMControl1.FileName="pinpon.wav")", R"(MMControl1.Command="Open")",
    R"(MMControl1.Command="Sound")",
};

} // namespace

class StartupAndInitializeTest : public QObject {
    Q_OBJECT

private slots:
    void stateStartsZeroedUntilLoad() {
        // Wired by hand because ExperimentFixture already calls loadInitialState() in its
        // constructor, which would hide the state before Load.
        RecordingControls controls;
        FixedClock clock;
        ScriptedRandom random;
        Experiment experiment(controls, clock, random);
        QVERIFY(experiment.state() == ExperimentState{});
        QCOMPARE(experiment.state().slotLabels(0), std::string());

        experiment.loadInitialState();
        QVERIFY(experiment.state() == afterLoad());
        QVERIFY2(controls.writes.empty(), "Load touches no control");
    }

    void slotLabelsAreTheCircledDigits() {
        ExperimentFixture f;
        for (int j = 1; j <= 6; ++j) {
            // Built from the code point, independently of the literals in afterLoad(): j = 3 gives
            // U+2462, "③".
            const std::u32string expected(1, static_cast<char32_t>(0x2460 + j - 1));
            QCOMPARE(QString::fromStdString(f.state().slotLabels(j)),
                     QString::fromUcs4(expected.data(), 1));
        }
        QVERIFY(f.state().slotLabels(0).empty());
        QVERIFY(f.state().slotLabels(7).empty());
    }

    void initializeWritesItsStepsInOrder() {
        ExperimentFixture f;
        dirty(f.state());
        f.experiment.initialize();

        // Image1(1) appears twice, hidden with the other faces and then shown, since the log keeps
        // every write and not just the final value.
        const auto expected = concat({
            startCue,
            {R"(Label11.Caption="0")", R"(Label15.Caption="0")"},
            series("car(%).Visible=0", 1, 12),
            series("Image1(%).Visible=0", 1, 6),
            {"Image1(1).Visible=-1"},
            series(R"(Labme(%).Caption="")", 1, 40),
            {"Command1.Enabled=0", "Command4.Enabled=-1"},
            series(R"(Command%.Caption="")", 15, 20),
        });
        QCOMPARE(f.controls.writes, expected);
        QVERIFY(f.state() == afterLoad());
    }

    void initializeTwiceEndsAsOnceAndPlaysTheCueTwice() {
        ExperimentFixture f;
        dirty(f.state());
        f.experiment.initialize();
        // Taking the writes also empties the log, so the comparison below sees the second run
        // alone.
        const auto once = f.controls.takeWrites();
        f.experiment.initialize();
        QCOMPARE(f.controls.writes, once);
        QVERIFY(f.state() == afterLoad());
    }

    // A write that fails ends Initialize there: what came before stays, nothing after runs.
    void failingWriteStopsTheRemainingSteps() {
        ExperimentFixture f;
        dirty(f.state());
        f.controls.failingControl = car(5);
        QVERIFY_THROWS_EXCEPTION(RunTimeError, f.experiment.initialize());

        // The recorder throws before it logs, so the failed write to car(5) leaves no entry and
        // car(4) is last.
        QCOMPARE(f.controls.writes.back(), std::string("car(4).Visible=0"));
        // dirty() had set these to 3 and 1, so the values here prove that their resets ran before
        // the failing write.
        QCOMPARE(f.state().fixedMoveCount, Int16{0});
        QCOMPARE(f.state().fixedSlotState(6), Int16{-1});
        QCOMPARE(f.state().freeSlotPos(1), Int16{4}); // step 10 never ran
    }
};

// No application object is created, which suffices because the tests touch no widgets.
QTEST_APPLESS_MAIN(StartupAndInitializeTest)
#include "startup_and_initialize_test.moc"
