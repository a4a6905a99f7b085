// SPDX-FileCopyrightText: 2026 The parking-experiment authors
//
// SPDX-License-Identifier: MIT

#include "support/random_user.h"
#include "support/recording_controls.h"
#include "support/write_series.h"

#include "model/click_handlers.h"

#include <QTest>

#include <string>
#include <vector>

namespace {

// Holds the text form of an experiment to its rules: what experimentText writes for known states,
// what readExperimentText accepts or refuses, and what restore then puts on the controls. The
// tests drive an Experiment from an ExperimentFixture, whose scripted draws and recorded control
// writes make a run repeatable, and pass its snapshot through the text into a second fixture.
// RecordedScreen turns the recorded writes back into what is on show, so an experiment and its
// copy can be compared. Recorded writes are emptied before a comparison that concerns only later
// steps.
std::string zeros(int count) {
    std::string text;
    for (int i = 0; i < count; ++i)
        text += " 0";
    return text;
}

// Worked out by hand for the steps of handWorkedExperiment below.
const std::string handWorkedText = "parking-experiment 1\n"
                                   "diceFace 4\n"
                                   "rollCount 2\n"
                                   "animFace 3\n"
                                   "fixedSlotState -1 -1 -1 1 -1 -1\n"
                                   "freeSlotPos 7 7 7 7 7 7\n"
                                   "fixedMoveCount 2\n"
                                   "freeMoveCount 1\n"
                                   "recordedFaces 4" +
                                   zeros(39) +
                                   "\n"
                                   "carShown 0 0 0 0 0 0 0 1 0 0 0 0\n"
                                   "bayNumbers 0 3 0 0 0 0\n"
                                   "end\n";

// Nothing has been called yet: the next roll goes to cell 1, and an empty fixed bay is -1 where an
// empty free bay is 0. zeros puts a space before each number, so the line has one space after its
// name and none at its end, which the reader would refuse.
const std::string startText = "parking-experiment 1\n"
                              "diceFace 1\n"
                              "rollCount 1\n"
                              "animFace 1\n"
                              "fixedSlotState -1 -1 -1 -1 -1 -1\n"
                              "freeSlotPos 0 0 0 0 0 0\n"
                              "fixedMoveCount 0\n"
                              "freeMoveCount 0\n"
                              "recordedFaces" +
                              zeros(40) +
                              "\n"
                              "carShown 0 0 0 0 0 0 0 0 0 0 0 0\n"
                              "bayNumbers 0 0 0 0 0 0\n"
                              "end\n";

// A roll that draws 4 (0.5 × 6 + 1) after two ticks, car 4 parked, bay 2 stepped to ③, two
// moves counted on the left, car 4's picture clicked away (every free bay now reads 7, bay 2
// still shows ③), one move counted on the right.
void handWorkedExperiment(ExperimentFixture& f) {
    f.random.values = {0.5f};
    Experiment& e = f.experiment;
    e.refreshCounters();
    e.startRolling();
    e.timerTick();
    e.timerTick();
    // The draw happens here, not at the start: face 4 goes to cell 1 and rollCount becomes 2. The
    // two ticks moved only the animation, from face 1 to 3, which is why diceFace and animFace
    // differ in the text.
    e.stopRolling();
    e.toggleFixedSlot(4);
    for (int i = 0; i < 3; ++i)
        e.cycleFreeSlot(2);
    e.fixedCountUp();
    e.fixedCountUp();
    // Has to follow the parking and the stepping. It hides the picture of car 4 but leaves fixed
    // bay 4 at 1, and sets all six free positions to 7 while bay 2 keeps its number 3, so the text
    // must carry state and display separately.
    e.removeCar(4);
    e.freeCountUp();
}

// What recorded writes show, with the window's design state for a control never written.
class RecordedScreen final : public Screen {
public:
    // Keeps a reference, so the controls must outlive the screen. Each query reads the latest
    // recorded value, which lets one screen object also answer for writes made after it was built.
    explicit RecordedScreen(const RecordingControls& controls) : c_(controls) {}

    bool visible(ControlKey control) const override {
        const auto it = c_.visible.find(control);
        return it != c_.visible.end() ? it->second : control == image1(1);
    }
    bool enabled(ControlKey control) const override {
        const auto it = c_.enabled.find(control);
        return it != c_.enabled.end() ? it->second : control != command(1);
    }
    std::string caption(ControlKey control) const override {
        const auto it = c_.captions.find(control);
        if (it != c_.captions.end())
            return it->second;
        // Buttons 5 to 10 carry ① to ⑥ from the start, so the index is shifted by 5: Command7
        // gives circledDigits[2]. The range check keeps the index within 0 to 5; other controls
        // read as blank until written.
        const bool fixedBay = control.family == ControlFamily::Command && control.index >= 5 &&
                              control.index <= 10;
        return fixedBay ? std::string(circledDigits[control.index - 5]) : std::string();
    }
    bool rolling() const override { return c_.timerEnabled; }

private:
    const RecordingControls& c_;
};

// Every control that the experiment's handlers write, and what a user sees of it.
std::vector<std::string> whatTheUserSees(const Screen& screen) {
    std::vector<std::string> seen;
    for (ControlKey key : {label(11), label(15)})
        seen.push_back(toString(key) + "=" + screen.caption(key));
    for (int k = 1; k <= 12; ++k)
        seen.push_back(toString(car(k)) + (screen.visible(car(k)) ? " shown" : " hidden"));
    for (int k = 1; k <= 6; ++k)
        seen.push_back(toString(image1(k)) + (screen.visible(image1(k)) ? " shown" : " hidden"));
    for (int n = 1; n <= 40; ++n)
        seen.push_back(toString(labme(n)) + "=" + screen.caption(labme(n)));
    for (int n : {1, 2, 4})
        seen.push_back(toString(command(n)) + (screen.enabled(command(n)) ? " on" : " off"));
    // Numbers 11 to 14 are left out: they are the arrow buttons of the two counters, for which
    // RecordedScreen has no starting caption.
    for (int n = 5; n <= 20; ++n)
        if (n < 11 || n > 14)
            seen.push_back(toString(command(n)) + "=" + screen.caption(command(n)));
    seen.push_back(screen.rolling() ? "rolling" : "standing");
    return seen;
}

void cause(Experiment& e, const RandomUser::Event& event) {
    using Kind = RandomUser::Event::Kind;
    switch (event.kind) {
    case Kind::Tick: e.timerTick(); return;
    case Kind::Activate: e.refreshCounters(); return;
    case Kind::PictureClick: e.removeCar(event.index); return;
    case Kind::Click: break;
    }
    // Only a button click gets this far. A number with no entry in the table matches nothing and
    // leaves the experiment unchanged.
    for (const ClickHandler& click : experimentClickHandlers())
        if (click.control == command(event.index))
            click.steps(e);
}

} // namespace

// Qt Test runs each private slot as a test. A slot ending in _data fills the table for the slot of
// the same name, which then runs once per row and fetches the columns by exactly the names given
// to addColumn.
class ExperimentTextTest : public QObject {
    Q_OBJECT

private slots:
    void theStartStateAsText() {
        ExperimentFixture f;
        QCOMPARE(experimentText(f.experiment.snapshot()), startText);
    }

    void aWorkedExperimentAsText() {
        ExperimentFixture f;
        handWorkedExperiment(f);
        QCOMPARE(experimentText(f.experiment.snapshot()), handWorkedText);
        // Reading starts from the hand-written text, not from the output checked above, so an
        // error made alike in writer and reader cannot cancel out.
        const auto read = readExperimentText(handWorkedText);
        QVERIFY(read.has_value());
        QVERIFY(*read == f.experiment.snapshot());
        // The index is a number, not a bay: bay 3 is blank in this text while index 3 gives ③, and
        // index 0 is the blank caption. The text has no line for these labels, yet they must be
        // there after reading.
        QCOMPARE(read->state.slotLabels(3), std::string("③"));
        QCOMPARE(read->state.slotLabels(0), std::string());
    }

    void restoreRewritesEveryControlInOrder() {
        ExperimentFixture f;
        const auto read = readExperimentText(handWorkedText);
        QVERIFY(read.has_value());
        f.experiment.restore(*read);
        // The fixture is fresh, yet controls that already have the right value are expected as
        // writes too, so the result of restore does not depend on what was shown before. In the
        // recorded form -1 is true and 0 is false. The die faces are all hidden before face 4 is
        // shown, and the timer is switched off last.
        const auto expected = concat({
            {R"(Label11.Caption="2")", R"(Label15.Caption="1")"},
            series("car(%).Visible=0", 1, 7),
            {"car(8).Visible=-1"},
            series("car(%).Visible=0", 9, 12),
            series("Image1(%).Visible=0", 1, 6),
            {"Image1(4).Visible=-1", R"(Labme(1).Caption="4")"},
            series(R"(Labme(%).Caption="")", 2, 40),
            {"Command1.Enabled=0", "Command2.Enabled=-1", "Command4.Enabled=-1",
             R"(Command15.Caption="")", R"(Command16.Caption="③")"},
            series(R"(Command%.Caption="")", 17, 20),
            {"Timer1.Enabled=0"},
        });
        QCOMPARE(f.controls.takeWrites(), expected);

        // And it goes on as the original would have: every free bay reads 7, so bay 2 steps
        // from ③ to ①; bay 4 of the fixed lot is still parked with its picture gone.
        f.experiment.cycleFreeSlot(2);
        // Two toggles, because the restored bay is parked although its picture is hidden: the
        // first empties it and writes Visible=0 once more, the second parks the car and shows it.
        f.experiment.toggleFixedSlot(4);
        f.experiment.toggleFixedSlot(4);
        // 0.99 × 6 + 1 is 6.94, cut to face 6. Stopping without a start still draws, and as the
        // restored rollCount is 2, the face goes to Labme(2) and the count becomes 3.
        f.random.values = {0.99f};
        f.experiment.stopRolling();
        QCOMPARE(f.controls.writes,
                 (std::vector<std::string>{
                     R"(Command16.Caption="①")", "car(8).Visible=-1", "car(4).Visible=0",
                     "car(4).Visible=-1", "Command1.Enabled=0", "Command2.Enabled=-1",
                     "Command4.Enabled=-1", "Image1(1).Visible=0", "Image1(2).Visible=0",
                     "Image1(3).Visible=0", "Image1(4).Visible=0", "Image1(5).Visible=0",
                     "Image1(6).Visible=0", R"(Labme(2).Caption="6")", "Image1(6).Visible=-1",
                     "Timer1.Enabled=0"}));
        QCOMPARE(f.state().rollCount, Int16{3});
    }

    // A die caught rolling has drawn nothing: it comes back standing on its last drawn face,
    // and the next roll animates on from the face the animation had reached.
    void aRollingDieComesBackStanding() {
        ExperimentFixture rolled;
        rolled.random.values = {0.2f}; // face 2
        rolled.experiment.startRolling();
        rolled.experiment.stopRolling();
        rolled.experiment.startRolling();
        for (int i = 0; i < 4; ++i)
            rolled.experiment.timerTick(); // animFace 1 → 5
        // Taken while the die is rolling. The text holds drawn face 2, animation face 5 and
        // rollCount 2, but no line saying that the timer runs.
        const std::string text = experimentText(rolled.experiment.snapshot());

        ExperimentFixture back;
        const auto read = readExperimentText(text);
        QVERIFY(read.has_value());
        back.experiment.restore(*read);
        const RecordedScreen screen(back.controls);
        QVERIFY(!screen.rolling());
        QVERIFY(!screen.enabled(command(1)));
        QVERIFY(screen.enabled(command(2)));
        QVERIFY(screen.enabled(command(4)));
        // Face 2, the last one drawn, is on show rather than animation face 5, and cell 2 below
        // stays blank because the interrupted roll recorded nothing.
        for (int k = 1; k <= 6; ++k)
            QCOMPARE(screen.visible(image1(k)), k == 2);
        QCOMPARE(screen.caption(labme(1)), std::string("2"));
        QCOMPARE(screen.caption(labme(2)), std::string());
        back.controls.takeWrites();
        back.experiment.startRolling();
        back.experiment.timerTick();
        // One tick from animation face 5 shows face 6. Had restore set the animation to the drawn
        // face 2, this would be face 3.
        QCOMPARE(back.controls.writes.back(), std::string("Image1(6).Visible=-1"));
    }

    void aFullRecordComesBackWithTheRollButtonOff() {
        ExperimentFixture f;
        f.random.values = {0.0f, 0.4f, 0.9f}; // faces 1, 3, 6 in turn: cell 39 gets 6, cell 40 gets 1
        for (int roll = 0; roll < 40; ++roll) {
            f.experiment.startRolling();
            f.experiment.stopRolling();
        }
        ExperimentFixture back;
        const auto read = readExperimentText(experimentText(f.experiment.snapshot()));
        // A rollCount of 41 is refused by the reader, so this also shows that the count stays
        // within 1 to 40 after the last roll.
        QVERIFY(read.has_value());
        back.experiment.restore(*read);
        const RecordedScreen screen(back.controls);
        QVERIFY(!screen.enabled(command(4)));
        // The last two cells hold different faces, so a record shifted by one cell would not pass.
        QCOMPARE(screen.caption(labme(39)), std::string("6"));
        QCOMPARE(screen.caption(labme(40)), std::string("1"));
        QCOMPARE(back.experiment.rollRecordText(), f.experiment.rollRecordText());
        back.experiment.initialize();
        QVERIFY(screen.enabled(command(4)));
    }

    // サイコロころがる stays usable while a cell of the record is blank: the last one decides.
    void theRollButtonAfterARestore_data() {
        QTest::addColumn<int>("rolls");
        QTest::addColumn<bool>("rollEnabled");
        QTest::newRow("no roll yet") << 0 << true;
        QTest::newRow("one roll") << 1 << true;
        // After 39 rolls rollCount is already 40, its highest accepted value, so the count alone
        // cannot tell a full record from one with a blank left; cell 40 can.
        QTest::newRow("39 rolls: the last cell still blank") << 39 << true;
        QTest::newRow("40 rolls: the record full") << 40 << false;
    }
    void theRollButtonAfterARestore() {
        QFETCH(int, rolls);
        QFETCH(bool, rollEnabled);
        ExperimentFixture f;
        f.random.values = {0.9f}; // every face a 6
        for (int roll = 0; roll < rolls; ++roll) {
            f.experiment.startRolling();
            f.experiment.stopRolling();
        }
        const auto read = readExperimentText(experimentText(f.experiment.snapshot()));
        QVERIFY(read.has_value());
        ExperimentFixture back;
        back.experiment.restore(*read);
        const RecordedScreen screen(back.controls);
        QCOMPARE(screen.enabled(command(4)), rollEnabled);
        QCOMPARE(screen.caption(labme(40)), std::string(rolls == 40 ? "6" : ""));
    }

    // Long random experiments, copied through the text at random moments while the die
    // stands: the copy shows what the original shows, and the same events afterwards make the
    // same writes in both.
    void aCopyThroughTheTextLooksAndActsAsTheOriginal() {
        RandomUser user(20261219);
        ExperimentFixture original;
        original.random.values = {0.1f, 0.7f, 0.35f, 0.95f, 0.5f};
        // Writes both counters before the first comparison. Until then the recorded screen gives
        // them an empty caption, while a restored copy has 0 there, and the two lists would
        // differ.
        original.experiment.refreshCounters();
        const RecordedScreen originalScreen(original.controls);
        int copies = 0;
        for (int step = 0; step < 4000; ++step) {
            const RandomUser::Event event = user.next(originalScreen);
            cause(original.experiment, event);
            user.done(event);
            // Rolling moments are skipped because a restored die stands and would differ from a
            // rolling one. The random number is drawn only when the die stands, and about one such
            // step in forty goes on to make a copy.
            if (originalScreen.rolling() || user.random()() % 40 != 0)
                continue;
            ++copies;
            const std::string text = experimentText(original.experiment.snapshot());
            const auto read = readExperimentText(text);
            QVERIFY2(read.has_value(), text.c_str());

            ExperimentFixture copy;
            // The copy gets the script and also the position in it, neither of which is in the
            // text. Otherwise its next roll could draw another face and the writes would part.
            copy.random.values = original.random.values;
            copy.random.nextIndex = original.random.nextIndex;
            copy.experiment.restore(*read);
            const RecordedScreen copyScreen(copy.controls);
            QCOMPARE(whatTheUserSees(copyScreen), whatTheUserSees(originalScreen));
            QVERIFY(copy.experiment.snapshot() == original.experiment.snapshot());

            // One side has the writes since its last emptying, the other those of restore; both
            // are emptied so that only the thirty events below are compared.
            original.controls.takeWrites();
            copy.controls.takeWrites();
            for (int more = 0; more < 30; ++more) {
                // The event is chosen from one screen and given to both experiments. If the copy
                // had drifted, the writes would differ after the loop. The first experiment keeps
                // these steps, so the outer loop goes on from there.
                const RandomUser::Event next = user.next(originalScreen);
                cause(original.experiment, next);
                cause(copy.experiment, next);
                user.done(next);
            }
            QCOMPARE(copy.controls.writes, original.controls.writes);
        }
        // Copies are made by chance; this catches a run in which the comparisons above were hardly
        // ever reached.
        QVERIFY(copies > 20);
    }

    void textThatIsNotASnapshotReadsAsNothing_data() {
        QTest::addColumn<std::string>("text");
        const auto replaced = [](const std::string& line, const std::string& by) {
            std::string text = handWorkedText;
            // The searched text has to occur in handWorkedText: otherwise find gives npos and
            // replace throws std::out_of_range. Only the first match is changed, so a row breaks
            // one thing and leaves the rest valid.
            const auto at = text.find(line);
            return text.replace(at, line.size(), by);
        };
        QTest::newRow("empty") << std::string();
        QTest::newRow("another program's") << std::string("hello\n");
        QTest::newRow("an older version") << replaced("parking-experiment 1", "parking-experiment 0");
        QTest::newRow("a newer version") << replaced("parking-experiment 1", "parking-experiment 2");
        QTest::newRow("no end") << replaced("end\n", "");
        QTest::newRow("end without newline") << replaced("end\n", "end");
        QTest::newRow("something after the end") << handWorkedText + "diceFace 1\n";
        QTest::newRow("Windows line ends") << replaced("diceFace 4\n", "diceFace 4\r\n");
        QTest::newRow("a line missing") << replaced("animFace 3\n", "");
        QTest::newRow("two lines swapped") << replaced("diceFace 4\nrollCount 2\n",
                                                       "rollCount 2\ndiceFace 4\n");
        QTest::newRow("a field misnamed") << replaced("diceFace 4", "diceFaces 4");
        QTest::newRow("face 0") << replaced("diceFace 4", "diceFace 0");
        QTest::newRow("face 7") << replaced("diceFace 4", "diceFace 7");
        // rollCount names the cell that the next stop writes, so 1 to 40 are accepted; these rows
        // try the neighbours on both sides.
        QTest::newRow("roll 0") << replaced("rollCount 2", "rollCount 0");
        QTest::newRow("roll 41") << replaced("rollCount 2", "rollCount 41");
        QTest::newRow("animation face 7") << replaced("animFace 3", "animFace 7");
        QTest::newRow("a fixed bay 0") << replaced("fixedSlotState -1 -1 -1 1",
                                                   "fixedSlotState -1 -1 -1 0");
        QTest::newRow("five fixed bays") << replaced("fixedSlotState -1 -1 -1 1 -1 -1",
                                                     "fixedSlotState -1 -1 -1 1 -1");
        QTest::newRow("seven fixed bays") << replaced("fixedSlotState -1 -1 -1 1 -1 -1",
                                                      "fixedSlotState -1 -1 -1 1 -1 -1 -1");
        QTest::newRow("a free bay at 8") << replaced("freeSlotPos 7 7 7 7 7 7",
                                                     "freeSlotPos 7 7 8 7 7 7");
        QTest::newRow("a free bay at -1") << replaced("freeSlotPos 7 7 7 7 7 7",
                                                      "freeSlotPos 7 7 -1 7 7 7");
        QTest::newRow("a count below 0") << replaced("fixedMoveCount 2", "fixedMoveCount -1");
        QTest::newRow("a count past 32767") << replaced("freeMoveCount 1", "freeMoveCount 32768");
        // Twenty digits do not fit in 64 bits either, so overflow has to be noticed during the
        // conversion and not by comparing the result with 32767 afterwards.
        QTest::newRow("a count far past any int")
            << replaced("freeMoveCount 1", "freeMoveCount 99999999999999999999");
        QTest::newRow("a plus sign") << replaced("freeMoveCount 1", "freeMoveCount +1");
        QTest::newRow("a letter in a number") << replaced("freeMoveCount 1", "freeMoveCount 1a");
        QTest::newRow("a decimal point") << replaced("freeMoveCount 1", "freeMoveCount 1.0");
        QTest::newRow("two spaces") << replaced("freeMoveCount 1", "freeMoveCount  1");
        QTest::newRow("a trailing space") << replaced("freeMoveCount 1", "freeMoveCount 1 ");
        QTest::newRow("no value") << replaced("freeMoveCount 1", "freeMoveCount");
        QTest::newRow("a face 7 in the record") << replaced("recordedFaces 4", "recordedFaces 7");
        QTest::newRow("a car shown as 2") << replaced("carShown 0", "carShown 2");
        QTest::newRow("a bay numbered 7") << replaced("bayNumbers 0 3", "bayNumbers 0 7");
        // The length 15 counts 14 visible characters and the NUL. Without it the string would stop
        // before the NUL and the row would hold valid text.
        QTest::newRow("a NUL in the text") << replaced("bayNumbers 0 3", std::string("bayNumbers 0 3\0", 15));
    }

    void textThatIsNotASnapshotReadsAsNothing() {
        QFETCH(std::string, text);
        QVERIFY(!readExperimentText(text).has_value());
    }

    // A record another version of the program kept is told from text that is no record at all:
    // the one is left alone, the other may be replaced.
    void anotherVersionsTextIsToldApart_data() {
        QTest::addColumn<std::string>("text");
        QTest::addColumn<bool>("otherVersion");
        QTest::newRow("a newer version's record") << std::string("parking-experiment 2\ndiceFace 3\n")
                                                  << true;
        QTest::newRow("a newer version's heading alone") << std::string("parking-experiment 2\n")
                                                         << true;
        // Version 10 begins with the digit of this version, so the whole number has to be
        // compared, not its start.
        QTest::newRow("version 10") << std::string("parking-experiment 10\nend\n") << true;
        QTest::newRow("an older version") << std::string("parking-experiment 0\n") << true;
        QTest::newRow("this version") << handWorkedText << false;
        QTest::newRow("this version, broken") << std::string("parking-experiment 1\ndiceFace 9\n")
                                              << false;
        // Without the line feed the number may be the start of a longer one, as 1 is of 10, so a
        // heading cut short does not count as another version.
        QTest::newRow("this version's heading cut short") << std::string("parking-experiment 1")
                                                          << false;
        QTest::newRow("empty") << std::string() << false;
        QTest::newRow("another program's") << std::string("hello\n") << false;
        QTest::newRow("no version") << std::string("parking-experiment \n") << false;
        QTest::newRow("a version that is no number") << std::string("parking-experiment 2a\n")
                                                     << false;
        QTest::newRow("the name alone") << std::string("parking-experiment\n") << false;
        QTest::newRow("JSON") << std::string("{\"diceFace\": 3}") << false;
    }
    void anotherVersionsTextIsToldApart() {
        QFETCH(std::string, text);
        QFETCH(bool, otherVersion);
        QCOMPARE(isExperimentTextOfOtherVersion(text), otherVersion);
    }

    // Storage can lose the end of what was written: no shortened text reads as a snapshot,
    // even where it ends in a shorter number ("freeMoveCount 1" cut from "... 12").
    void noShortenedTextReads() {
        ExperimentFixture f;
        handWorkedExperiment(f);
        for (int i = 0; i < 10; ++i)
            f.experiment.freeCountUp(); // 11: a number that shortens to another
        const std::string text = experimentText(f.experiment.snapshot());
        QVERIFY(text.find("freeMoveCount 11\n") != std::string::npos);
        // The whole text must read; otherwise a reader that refuses everything would pass the loop
        // below, whose last prefix lacks just the final line feed.
        QVERIFY(readExperimentText(text).has_value());
        for (std::size_t length = 0; length < text.size(); ++length)
            QVERIFY2(!readExperimentText(text.substr(0, length)).has_value(),
                     text.substr(0, length).c_str());
    }
};

// No application object is created: the experiments here work on recorded controls and open no
// window.
QTEST_APPLESS_MAIN(ExperimentTextTest)
#include "experiment_text_test.moc"
