// SPDX-FileCopyrightText: 2026 The parking-experiment authors
// SPDX-License-Identifier: MIT

// What the page keeps in the browser, and when: the decision alone over snapshots made by
// hand, then after each handler of a session as a class runs it.
#include "support/recording_view.h"
#include "ui/session/record_keeping.h"

#include <QTest>

#include <sstream>
#include <string>
#include <vector>

Q_DECLARE_METATYPE(KeepStep)
Q_DECLARE_METATYPE(FoundRecord::Step)
Q_DECLARE_METATYPE(ExperimentSnapshot)

namespace {

// After Load: the die shows 1, the record is blank, every bay is empty, the free bays' buttons
// step through ① to ⑥.
ExperimentSnapshot loaded() {
    ExperimentSnapshot s;
    for (int j = 1; j <= 6; ++j)
        s.state.slotLabels(j) = circledDigits[j - 1];
    s.state.diceFace = 1;
    s.state.rollCount = 1;
    s.state.animFace = 1;
    for (int k = 1; k <= 6; ++k)
        s.state.fixedSlotState(k) = -1;
    return s;
}

// One roll stopped at a 3.
ExperimentSnapshot rolledA3() {
    ExperimentSnapshot s = loaded();
    s.state.diceFace = 3;
    s.state.rollCount = 2;
    s.recordedFaces(1) = 3;
    return s;
}

// That roll, then one move counted on the left.
ExperimentSnapshot thenOneMove() {
    ExperimentSnapshot s = rolledA3();
    s.state.fixedMoveCount = 1;
    return s;
}

// The die rolling on from that roll: only the face the animation shows has moved.
ExperimentSnapshot rollingOn() {
    ExperimentSnapshot s = rolledA3();
    s.state.animFace = 5;
    return s;
}

// Stopped there at a 5.
ExperimentSnapshot thenA5() {
    ExperimentSnapshot s = rollingOn();
    s.state.diceFace = 5;
    s.state.rollCount = 3;
    s.recordedFaces(2) = 5;
    return s;
}

const char* name(FoundRecord::Step step) {
    switch (step) {
    case FoundRecord::Step::Nothing: return "Nothing";
    case FoundRecord::Step::Show: return "Show";
    case FoundRecord::Step::KeepInMemory: return "KeepInMemory";
    }
    return "?";
}

const char* name(KeepStep step) {
    switch (step) {
    case KeepStep::Nothing: return "Nothing";
    case KeepStep::Write: return "Write";
    case KeepStep::Forget: return "Forget";
    }
    return "?";
}

std::string names(const std::vector<KeepStep>& steps) {
    std::string out;
    for (KeepStep step : steps)
        out += std::string(out.empty() ? "" : " ") + name(step);
    return out;
}

// A session as the page runs it: after every handler the decision is taken, and what was
// written or forgotten becomes what is kept.
struct KeepingSession : SessionFixture {
    ExperimentSnapshot start = session.experiment().snapshot();
    ExperimentSnapshot kept = start;
    std::vector<KeepStep> steps;

    KeepingSession() {
        session.afterEachHandler([this](const Session::HandlerRun& run, const Experiment& e) {
            const ExperimentSnapshot now = e.snapshot();
            const KeepStep step = keepStepAfter(run.handler, now, kept, start);
            if (step != KeepStep::Nothing)
                kept = now;
            steps.push_back(step);
        });
    }
};

} // namespace

class RecordKeepingTest : public QObject {
    Q_OBJECT

private slots:
    void theStepAfterAHandler_data() {
        QTest::addColumn<QString>("handler");
        QTest::addColumn<ExperimentSnapshot>("now");
        QTest::addColumn<ExperimentSnapshot>("kept");
        QTest::addColumn<ExperimentSnapshot>("start");
        QTest::addColumn<KeepStep>("step");
        QTest::newRow("a stop writes the new face")
            << "Command1_Click" << rolledA3() << loaded() << loaded() << KeepStep::Write;
        QTest::newRow("a counted move is written")
            << "Command11_Click" << thenOneMove() << rolledA3() << loaded() << KeepStep::Write;
        QTest::newRow("a click that changed nothing writes nothing")
            << "Command12_Click" << rolledA3() << rolledA3() << loaded() << KeepStep::Nothing;
        QTest::newRow("a tick is not written, though the animation moved")
            << "Timer1_Timer" << rollingOn() << rolledA3() << loaded() << KeepStep::Nothing;
        QTest::newRow("the stop after the ticks is written")
            << "Command1_Click" << thenA5() << rolledA3() << loaded() << KeepStep::Write;
        QTest::newRow("Initialize after a run forgets it")
            << "Command2_Click" << loaded() << thenOneMove() << loaded() << KeepStep::Forget;
        QTest::newRow("Initialize of a run found at start-up forgets it")
            << "Command2_Click" << loaded() << rolledA3() << loaded() << KeepStep::Forget;
        QTest::newRow("Initialize of a fresh page has nothing to do")
            << "Command2_Click" << loaded() << loaded() << loaded() << KeepStep::Nothing;
        QTest::newRow("a run found at start-up and changed is written")
            << "Command11_Click" << thenOneMove() << rolledA3() << rolledA3() << KeepStep::Write;
    }
    void theStepAfterAHandler() {
        QFETCH(QString, handler);
        QFETCH(ExperimentSnapshot, now);
        QFETCH(ExperimentSnapshot, kept);
        QFETCH(ExperimentSnapshot, start);
        QFETCH(KeepStep, step);
        QCOMPARE(name(keepStepAfter(handler.toStdString(), now, kept, start)), name(step));
    }

    // The text found kept, against the one this copy last wrote or found.
    void whatAFoundRecordLeadsTo_data() {
        QTest::addColumn<std::string>("found");
        QTest::addColumn<std::string>("known");
        QTest::addColumn<FoundRecord::Step>("step");
        QTest::addColumn<ExperimentSnapshot>("shown"); // where the step is Show
        const std::string rolled = experimentText(rolledA3());
        const std::string moved = experimentText(thenOneMove());
        QTest::newRow("what this copy wrote")
            << rolled << rolled << FoundRecord::Step::Nothing << ExperimentSnapshot{};
        QTest::newRow("nothing kept, nothing known")
            << std::string() << std::string() << FoundRecord::Step::Nothing << ExperimentSnapshot{};
        QTest::newRow("another copy counted a move")
            << moved << rolled << FoundRecord::Step::Show << thenOneMove();
        QTest::newRow("found at start-up")
            << rolled << std::string() << FoundRecord::Step::Show << rolledA3();
        QTest::newRow("another copy started afresh")
            << std::string() << moved << FoundRecord::Step::Show << loaded();
        QTest::newRow("a newer version's record")
            << std::string("parking-experiment 2\nfaces 3 5\nend\n") << rolled
            << FoundRecord::Step::KeepInMemory << ExperimentSnapshot{};
        QTest::newRow("a newer version's record at start-up")
            << std::string("parking-experiment 2\n") << std::string()
            << FoundRecord::Step::KeepInMemory << ExperimentSnapshot{};
        QTest::newRow("a broken record, to be replaced")
            << std::string("parking-experiment 1\ndiceFace 9\n") << rolled
            << FoundRecord::Step::Nothing << ExperimentSnapshot{};
        QTest::newRow("another program's text")
            << std::string("{\"diceFace\": 3}") << std::string() << FoundRecord::Step::Nothing
            << ExperimentSnapshot{};
    }
    void whatAFoundRecordLeadsTo() {
        QFETCH(std::string, found);
        QFETCH(std::string, known);
        QFETCH(FoundRecord::Step, step);
        QFETCH(ExperimentSnapshot, shown);
        const FoundRecord record = recordFound(found, known, loaded());
        QCOMPARE(name(record.step), name(step));
        if (step == FoundRecord::Step::Show)
            QVERIFY(record.snapshot == shown);
    }

    // The steps a class's clicks lead to, one after each handler that ran.
    void theStepsOfARun_data() {
        QTest::addColumn<QString>("events"); // c<n>: a click on Command<n>, t: a tick
        QTest::addColumn<QString>("steps");
        QTest::newRow("a roll: the start writes nothing, ticks nothing, the stop writes")
            << "c4 t t t c1"
            << "Nothing Nothing Nothing Nothing Write";
        QTest::newRow("a move up and back down: both written") << "c4 c1 c11 c12"
                                                               << "Nothing Write Write Write";
        QTest::newRow("↓ at nought changes nothing") << "c4 c1 c12"
                                                     << "Nothing Write Nothing";
        // Blank again, the bay reads 7 where the start had 0: not the start, still kept.
        QTest::newRow("a bay button stepped round to blank again")
            << "c15 c15 c15 c15 c15 c15 c15"
            << "Write Write Write Write Write Write Write";
        QTest::newRow("Initialize after a roll and a parked car forgets, a second one does not")
            << "c4 c1 c5 c2 c2"
            << "Nothing Write Write Forget Nothing";
    }
    void theStepsOfARun() {
        QFETCH(QString, events);
        QFETCH(QString, steps);
        KeepingSession f;
        f.random.values = {0.4f}; // every draw a 3
        std::istringstream in(events.toStdString());
        for (std::string event; in >> event;) {
            if (event == "t")
                f.session.timerTick();
            else
                f.session.click(command(std::stoi(event.substr(1))));
        }
        QCOMPARE(QString::fromStdString(names(f.steps)), steps);
    }
};

QTEST_APPLESS_MAIN(RecordKeepingTest)
#include "record_keeping_test.moc"
