// SPDX-FileCopyrightText: 2026 The parking-experiment authors
// SPDX-License-Identifier: MIT

// 元に戻す and redo in the session, the same in both editions: what they take back and make
// again, the die's stop that they never cross, 初期化 taken back whole, and how far back they
// reach. Every expected experiment is written out here as its text, worked out by hand from
// the clicks.
#include "support/recording_view.h"

#include <QTest>

#include <algorithm>
#include <string>
#include <vector>

namespace {

// The experiment's text, field by field as the table gives them; the record's cells after
// the given faces are blank.
struct Expected {
    int diceFace;
    int rollCount;
    int animFace;
    const char* fixedSlots; // fixedSlotState(1..6)
    const char* freeSlots;  // freeSlotPos(1..6)
    int fixedMoves;
    int freeMoves;
    const char* faces; // the record's first cells, "4 1 5"
    const char* cars;  // carShown(1..12)
    const char* bays;  // bayNumbers(1..6)

    std::string text() const {
        std::string record = faces;
        const int given = record.empty()
                              ? 0
                              : static_cast<int>(std::count(record.begin(), record.end(), ' ')) + 1;
        for (int cell = given + 1; cell <= 40; ++cell)
            record += record.empty() ? "0" : " 0";
        return "parking-experiment 1\n"
               "diceFace " +
               std::to_string(diceFace) + "\nrollCount " + std::to_string(rollCount) +
               "\nanimFace " + std::to_string(animFace) + "\nfixedSlotState " + fixedSlots +
               "\nfreeSlotPos " + freeSlots + "\nfixedMoveCount " + std::to_string(fixedMoves) +
               "\nfreeMoveCount " + std::to_string(freeMoves) + "\nrecordedFaces " + record +
               "\ncarShown " + cars + "\nbayNumbers " + bays + "\nend\n";
    }
};

const char* const noneParked = "-1 -1 -1 -1 -1 -1";
const char* const allZero6 = "0 0 0 0 0 0";
const char* const noCar = "0 0 0 0 0 0 0 0 0 0 0 0";

// Each action of a table: "Command8" clicks that button, "car(4)" that picture, "undo" and
// "redo" are Ctrl+Z and Ctrl+Y, "roll" starts the die and stops it.
void act(SessionFixture& f, const std::string& action) {
    if (action == "undo")
        f.session.undo();
    else if (action == "redo")
        f.session.redo();
    else if (action == "roll") {
        f.session.click(command(4));
        f.session.click(command(1));
    } else if (action.starts_with("car("))
        f.session.click(car(std::stoi(action.substr(4))));
    else
        f.session.click(command(std::stoi(action.substr(7))));
}

std::string now(const SessionFixture& f) {
    return experimentText(f.session.experiment().snapshot());
}

struct Step {
    std::string action;
    Expected after;
};

// Runs the steps in order and compares the experiment after each with the table.
void play(SessionFixture& f, const std::vector<Step>& steps) {
    int number = 0;
    for (const Step& step : steps) {
        ++number;
        act(f, step.action);
        const std::string where = "step " + std::to_string(number) + " (" + step.action + ")";
        QVERIFY2(now(f) == step.after.text(), (where + ":\n" + now(f)).c_str());
    }
}

bool logged(const std::vector<std::string>& log, const std::string& entry) {
    return std::find(log.begin(), log.end(), entry) != log.end();
}

} // namespace

class UndoTest : public QObject {
    Q_OBJECT

private slots:
    // After one stop of the die (a 4): six changes by hand, taken back one by one to the stop
    // and no further, made again one by one, and a new change after two undos that leaves
    // nothing to redo.
    void undoAndRedoWalkTheChangesByHand() {
        SessionFixture f;
        f.random.values = {0.5f}; // a 4
        act(f, "roll");
        const char* rolled = "4";
        // clang-format off
        const Expected stop      {4, 2, 1, noneParked,          allZero6,      0, 0, rolled, noCar,                     allZero6};
        const Expected parked4   {4, 2, 1, "-1 -1 -1 1 -1 -1",  allZero6,      0, 0, rolled, "0 0 0 1 0 0 0 0 0 0 0 0", allZero6};
        const Expected bay2at1   {4, 2, 1, "-1 -1 -1 1 -1 -1",  "0 1 0 0 0 0", 0, 0, rolled, "0 0 0 1 0 0 0 1 0 0 0 0", "0 1 0 0 0 0"};
        const Expected bay2at2   {4, 2, 1, "-1 -1 -1 1 -1 -1",  "0 2 0 0 0 0", 0, 0, rolled, "0 0 0 1 0 0 0 1 0 0 0 0", "0 2 0 0 0 0"};
        const Expected counted   {4, 2, 1, "-1 -1 -1 1 -1 -1",  "0 2 0 0 0 0", 1, 0, rolled, "0 0 0 1 0 0 0 1 0 0 0 0", "0 2 0 0 0 0"};
        // The picture of car 4 takes it out of sight, leaves its bay parked, and marks every
        // free bay blank while the buttons keep what they show.
        const Expected pictured  {4, 2, 1, "-1 -1 -1 1 -1 -1",  "7 7 7 7 7 7", 1, 0, rolled, "0 0 0 0 0 0 0 1 0 0 0 0", "0 2 0 0 0 0"};
        const Expected counted2  {4, 2, 1, "-1 -1 -1 1 -1 -1",  "7 7 7 7 7 7", 1, 1, rolled, "0 0 0 0 0 0 0 1 0 0 0 0", "0 2 0 0 0 0"};
        const Expected countedDown{4, 2, 1, "-1 -1 -1 1 -1 -1", "0 2 0 0 0 0", 0, 0, rolled, "0 0 0 1 0 0 0 1 0 0 0 0", "0 2 0 0 0 0"};
        // clang-format on
        QCOMPARE(now(f), stop.text());
        play(f, {{"Command8", parked4},  {"Command16", bay2at1}, {"Command16", bay2at2},
                 {"Command11", counted}, {"car(4)", pictured},   {"Command14", counted2},
                 {"undo", pictured},     {"undo", counted},      {"undo", bay2at2},
                 {"undo", bay2at1},      {"undo", parked4},      {"undo", stop},
                 {"undo", stop}, // the stop is as far back as it goes
                 {"redo", parked4},      {"redo", bay2at1},      {"redo", bay2at2},
                 {"redo", counted},      {"redo", pictured},     {"redo", counted2},
                 {"redo", counted2}, // nothing more to make again
                 {"undo", pictured},     {"undo", counted},      {"Command12", countedDown},
                 {"redo", countedDown}, // a new change: what was taken back is gone
                 {"undo", counted}});
    }

    // The window is written from the experiment put back: the counter, the picture and the
    // bay button a user sees.
    void undoRewritesWhatTheWindowShows() {
        SessionFixture f;
        act(f, "roll");
        act(f, "Command11");
        act(f, "Command5");
        act(f, "Command15");
        f.view.take();
        act(f, "undo");
        act(f, "undo");
        act(f, "undo");
        const std::vector<std::string> log = f.view.take();
        for (const char* write : {"Label11.Caption=\"0\"", "car(1).Visible=0", "car(7).Visible=0",
                                  "Command15.Caption=\"\""})
            QVERIFY2(logged(log, write), write);
    }

    // A change that leaves the experiment as it was (↓ at 0, the die started) is no step.
    void aClickThatChangesNothingIsNoStep() {
        SessionFixture f;
        act(f, "roll");
        act(f, "Command11");
        act(f, "Command13"); // ↓ of the free lot at 0
        act(f, "Command4");  // the die starts
        act(f, "Command1");  // and stops: a 1 again, a new face in the record
        QVERIFY(!f.session.canUndo());
        act(f, "Command11");
        act(f, "Command13");
        QVERIFY(f.session.canUndo());
        act(f, "undo");
        QCOMPARE(f.state().fixedMoveCount, Int16{1});
        QVERIFY(!f.session.canUndo());
    }

    // However the clicks go, no undo takes back a face the die drew, and no redo reaches
    // across a stop.
    void aStopOfTheDieIsNeverUndone() {
        SessionFixture f;
        f.random.values = {0.5f, 0.0f}; // a 4, then a 1
        act(f, "roll");
        act(f, "Command11");
        act(f, "Command6");
        act(f, "undo");
        act(f, "roll");
        // clang-format off
        const Expected second{1, 3, 1, noneParked, allZero6, 1, 0, "4 1", noCar, allZero6};
        const Expected bay1  {1, 3, 1, noneParked, "1 0 0 0 0 0", 1, 0, "4 1", "0 0 0 0 0 0 1 0 0 0 0 0", "1 0 0 0 0 0"};
        // clang-format on
        play(f, {{"undo", second},
                 {"redo", second}, // the fixed bay taken back before the stop stays so
                 {"Command15", bay1},
                 {"undo", second},
                 {"undo", second}});
        QVERIFY(!f.session.canUndo());
    }

    // 初期化 is taken back whole: the record, both counters, both lots and the die's face come
    // back exactly, and so do the enabled buttons that go with them; redo clears them again.
    void initializeIsUndoneWhole() {
        SessionFixture f;
        f.random.values = {0.5f, 0.0f, 0.75f}; // 4, 1, 5
        for (const char* action : {"roll", "Command6", "roll", "Command16", "Command11", "roll",
                                   "Command11", "Command14", "Command17"})
            act(f, action);
        // clang-format off
        const Expected played{5, 4, 1, "-1 1 -1 -1 -1 -1", "0 1 1 0 0 0", 2, 1, "4 1 5", "0 1 0 0 0 0 0 1 1 0 0 0", "0 1 1 0 0 0"};
        const Expected fresh {1, 1, 1, noneParked, allZero6, 0, 0, "", noCar, allZero6};
        // clang-format on
        QCOMPARE(now(f), played.text());
        play(f, {{"Command2", fresh}});
        f.view.take();
        play(f, {{"undo", played}});
        const std::vector<std::string> log = f.view.take();
        for (const char* write :
             {"Labme(1).Caption=\"4\"", "Labme(2).Caption=\"1\"", "Labme(3).Caption=\"5\"",
              "Labme(4).Caption=\"\"", "Image1(5).Visible=-1", "Label11.Caption=\"2\"",
              "Label15.Caption=\"1\"", "car(2).Visible=-1", "Command16.Caption=\"①\"",
              "Command17.Caption=\"①\"", "Command4.Enabled=-1", "Command2.Enabled=-1"})
            QVERIFY2(logged(log, write), write);
        QVERIFY(!logged(log, "MMControl1.FileName=\"pinpon.wav\"")); // no cue for an undo
        play(f, {{"redo", fresh}, {"undo", played}});
    }

    // After 初期化 the next stop is the boundary: 初期化 can no longer be taken back.
    void initializeIsNotUndoneAcrossTheNextStop() {
        SessionFixture f;
        f.random.values = {0.5f, 0.0f};
        act(f, "roll");
        act(f, "Command2");
        act(f, "roll");
        act(f, "undo");
        QCOMPARE(now(f),
                 (Expected{1, 2, 1, noneParked, allZero6, 0, 0, "1", noCar, allZero6}.text()));
    }

    // 初期化 after the 40th stop, taken back: the record is full again, so サイコロころがる is
    // off, and the focus that was on it goes to HELP.
    void initializeAfterAFullRecordUndone() {
        SessionFixture f;
        for (int roll = 1; roll <= 40; ++roll)
            act(f, "roll");
        act(f, "Command2");
        f.view.focused = command(4);
        f.view.take();
        act(f, "undo");
        const std::vector<std::string> log = f.view.take();
        QVERIFY(logged(log, "Command4.Enabled=0"));
        QVERIFY(logged(log, "focus Command21"));
        QCOMPARE(f.session.experiment().rollRecordText(),
                 std::string("1,1,1,1,1,1,1,1,1,1,1,1,1,1,1,1,1,1,1,1,"
                             "1,1,1,1,1,1,1,1,1,1,1,1,1,1,1,1,1,1,1,1"));
    }

    // A hundred changes are taken back one by one, the counter stepping down from 100 to 0;
    // the hundred and first change forgets the oldest.
    void aHundredStepsBack_data() {
        QTest::addColumn<int>("changes");
        QTest::addColumn<int>("countAtTheOldest");
        QTest::newRow("100 changes, all of them") << 100 << 0;
        QTest::newRow("101 changes, the last 100") << 101 << 1;
    }
    void aHundredStepsBack() {
        QFETCH(int, changes);
        QFETCH(int, countAtTheOldest);
        SessionFixture f;
        act(f, "roll");
        for (int i = 0; i < changes; ++i)
            act(f, "Command11");
        for (int count = changes - 1; count >= countAtTheOldest; --count) {
            act(f, "undo");
            QCOMPARE(f.state().fixedMoveCount, static_cast<Int16>(count));
        }
        QVERIFY(!f.session.canUndo());
        act(f, "undo");
        QCOMPARE(f.state().fixedMoveCount, static_cast<Int16>(countAtTheOldest));
        for (int i = 0; i < 100; ++i)
            act(f, "redo");
        QCOMPARE(f.state().fixedMoveCount, static_cast<Int16>(changes));
    }

    // A die still rolling when a change is taken back stands again on its last face; no face
    // is drawn and the record keeps its cells.
    void undoWhileTheDieRollsStandsItAgain() {
        SessionFixture f;
        f.random.values = {0.5f};
        act(f, "roll");
        f.session.click(command(4));
        f.session.timerTick();
        f.session.timerTick(); // the animation at 3
        act(f, "Command11");
        f.view.take();
        act(f, "undo");
        const std::vector<std::string> log = f.view.take();
        for (const char* write : {"Timer1.Enabled=0", "Command1.Enabled=0", "Command4.Enabled=-1",
                                  "Command2.Enabled=-1", "Image1(4).Visible=-1"})
            QVERIFY2(logged(log, write), write);
        QVERIFY(!f.view.timerEnabled);
        QCOMPARE(now(f),
                 (Expected{4, 2, 3, noneParked, allZero6, 0, 0, "4", noCar, allZero6}.text()));
    }

    // While the question of 終了 is open nothing takes input, and once the run has ended
    // nothing runs.
    void noUndoWhileTheQuestionIsOpenOrAfterTheEnd() {
        SessionFixture f;
        act(f, "roll");
        act(f, "Command11");
        f.view.answerAtOnce = std::nullopt;
        act(f, "Command3");
        act(f, "undo");
        QCOMPARE(f.state().fixedMoveCount, Int16{1});
        f.view.answer(false);
        act(f, "undo");
        QCOMPARE(f.state().fixedMoveCount, Int16{0});
        act(f, "redo");
        f.view.answerAtOnce = true;
        act(f, "Command3");
        QVERIFY(f.session.hasEnded());
        f.view.take();
        act(f, "undo");
        QCOMPARE(f.state().fixedMoveCount, Int16{1});
        QCOMPARE(f.view.take(), std::vector<std::string>{});
    }

    // An experiment put back from elsewhere (the kept one, at Load) starts a history of its
    // own: nothing from before it is undone over it.
    void aRestoredExperimentIsNotUndone() {
        SessionFixture f;
        act(f, "roll");
        act(f, "Command11");
        const Expected kept{6,     9,       2, noneParked, allZero6, 5, 3, "6 6 6 6 6 6 6 6",
                            noCar, allZero6};
        f.session.restore(*readExperimentText(kept.text()));
        QVERIFY(!f.session.canUndo());
        act(f, "undo");
        QCOMPARE(now(f), kept.text());
    }
};

QTEST_APPLESS_MAIN(UndoTest)
#include "undo_test.moc"
