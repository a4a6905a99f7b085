/*
 * Drives the die of an Experiment through start, tick and stop, and checks the control writes it
 * leaves in a log together with its state. Most tests take a fresh ExperimentFixture, preset the
 * state, the clock or the drawn values, call the handlers directly and compare. A stop seeds the
 * random source from the clock, draws a value, writes the face into the label for the current roll
 * and shows it. The last tests use the real random source and the real clock.
 */
#include "support/recording_controls.h"

#include <QTest>

#include <array>
#include <chrono>
#include <cmath>
#include <ctime>
#include <set>

namespace {

// Reads the recorded visibility. A face without an entry counts as not visible.
std::set<int> visibleFaces(const RecordingControls& controls) {
    std::set<int> faces;
    for (int k = 1; k <= 6; ++k)
        if (auto it = controls.visible.find(image1(k)); it != controls.visible.end() && it->second)
            faces.insert(k);
    return faces;
}

} // namespace

class DiceRollerTest : public QObject {
    Q_OBJECT

private slots:
    // Compares the whole log, so an additional write or another order fails too. In the log, -1
    // stands for true and 0 for false.
    void startRollingSwitchesToRolling() {
        ExperimentFixture f;
        f.experiment.startRolling();
        QCOMPARE(f.controls.writes,
                 (std::vector<std::string>{"Command2.Enabled=0", "Command4.Enabled=0",
                                           "Command1.Enabled=-1", "Timer1.Enabled=-1"}));
        // Starting touches only the controls: the state still equals that of an untouched fixture.
        QVERIFY(f.state() == ExperimentFixture().state());
    }

    void tickHidesOnlyTheLastAnimatedFace_data() {
        QTest::addColumn<int>("animFace");
        QTest::addColumn<int>("nextFace");
        QTest::newRow("first tick after start-up shows 2") << 1 << 2;
        QTest::newRow("middle") << 4 << 5;
        QTest::newRow("6 wraps round to 1") << 6 << 1;
    }
    // A tick makes just two writes: it hides the face in animFace and shows the next. It does not
    // clear the others, which is why a drawn face can stay in view beside the animation.
    void tickHidesOnlyTheLastAnimatedFace() {
        QFETCH(int, animFace);
        QFETCH(int, nextFace);
        ExperimentFixture f;
        f.state().animFace = static_cast<Int16>(animFace);
        f.experiment.timerTick();
        QCOMPARE(f.controls.writes,
                 (std::vector<std::string>{toString(image1(animFace)) + ".Visible=0",
                                           toString(image1(nextFace)) + ".Visible=-1"}));
        QCOMPARE(f.state().animFace, Int16(nextFace));
    }

    // Roll 7 with a drawn 0.5: 0.5 * 6 = 3, plus 1 gives face 4, written to Labme(7) before the
    // count moves on to 8. All six faces are hidden first, since either the animation's or an
    // earlier drawn face may be showing.
    void stopWritesItsStepsInOrder() {
        ExperimentFixture f;
        f.clock.seconds = 45296.75f;
        f.random.values = {0.5f};
        f.state().rollCount = 7;
        f.state().animFace = 2;
        f.experiment.stopRolling();
        QCOMPARE(f.controls.writes,
                 (std::vector<std::string>{
                     "Command1.Enabled=0", "Command2.Enabled=-1", "Command4.Enabled=-1",
                     "Image1(1).Visible=0", "Image1(2).Visible=0", "Image1(3).Visible=0",
                     "Image1(4).Visible=0", "Image1(5).Visible=0", "Image1(6).Visible=0",
                     R"(Labme(7).Caption="4")", "Image1(4).Visible=-1", "Timer1.Enabled=0"}));
        // Seeded once per stop, with the clock's fraction kept.
        QCOMPARE(f.random.seeds, std::vector<float>{45296.75f});
        QCOMPARE(f.state().diceFace, Int16{4});
        QCOMPARE(f.state().rollCount, Int16{8});
        QCOMPARE(f.state().animFace, Int16{2}); // a stop leaves the animation where it was
    }

    // 1/6 and 5/6 have no exact float, so the rows step to the neighbouring float instead of
    // relying on the boundary itself. The last row guards the upper end, which must not give 7.
    void drawnValueGivesFace_data() {
        QTest::addColumn<float>("r");
        QTest::addColumn<int>("face");
        QTest::newRow("0") << 0.0f << 1;
        QTest::newRow("just below 1/6") << std::nextafter(1.0f / 6.0f, 0.0f) << 1;
        QTest::newRow("1/6 rounded up") << std::nextafter(1.0f / 6.0f, 1.0f) << 2;
        QTest::newRow("0.5") << 0.5f << 4;
        QTest::newRow("just below 5/6") << std::nextafter(5.0f / 6.0f, 0.0f) << 5;
        QTest::newRow("largest float below 1") << std::nextafter(1.0f, 0.0f) << 6;
    }
    void drawnValueGivesFace() {
        QFETCH(float, r);
        QFETCH(int, face);
        ExperimentFixture f;
        f.random.values = {r};
        f.experiment.stopRolling();
        QCOMPARE(f.state().diceFace, Int16(face));
        // The record starts at label 1 in a fresh fixture.
        QCOMPARE(f.controls.captions[labme(1)], std::to_string(face));
        QCOMPARE(visibleFaces(f.controls), std::set<int>{face});
    }

    // The count stops at 40: stop 39 moves it to 40 and enables Command4 again, while stop 40
    // leaves both the count and the disabled button as they are.
    void theRecordEndsAtTheFortiethStop_data() {
        QTest::addColumn<int>("rollCount");
        QTest::addColumn<int>("rollCountAfter");
        QTest::addColumn<bool>("rollEnabledAfter");
        QTest::newRow("39th stop") << 39 << 40 << true;
        QTest::newRow("40th stop exhausts the die") << 40 << 40 << false;
    }
    void theRecordEndsAtTheFortiethStop() {
        QFETCH(int, rollCount);
        QFETCH(int, rollCountAfter);
        QFETCH(bool, rollEnabledAfter);
        ExperimentFixture f;
        f.random.values = {0.0f};
        f.state().rollCount = static_cast<Int16>(rollCount);
        f.experiment.startRolling();
        f.experiment.stopRolling();
        // The label is the one for the count before the stop, not after it.
        QCOMPARE(f.controls.captions[labme(rollCount)], std::string("1"));
        QCOMPARE(f.state().rollCount, Int16(rollCountAfter));
        QCOMPARE(f.controls.enabled[command(4)], rollEnabledAfter);
        QCOMPARE(f.controls.enabled[command(1)], false);
        QCOMPARE(f.controls.enabled[command(2)], true);
        QCOMPARE(f.controls.timerEnabled, false);
        QCOMPARE(f.controls.writes.back(), std::string("Timer1.Enabled=0"));
    }

    void initializeAfterFortyRollsStartsTheRecordAgain() {
        ExperimentFixture f;
        f.random.values = {0.1f, 0.3f, 0.6f, 0.9f};
        for (int roll = 1; roll <= 40; ++roll) {
            f.experiment.startRolling();
            f.experiment.stopRolling();
            QCOMPARE(f.controls.captions.count(labme(roll)), std::size_t{1});
        }
        QCOMPARE(f.controls.enabled[command(4)], false);
        f.experiment.initialize();
        QCOMPARE(f.controls.enabled[command(4)], true);
        // Roll 1 already logged this same caption, as 0.1 gives face 1. Those writes must be gone,
        // or the search below would find the old one.
        f.controls.takeWrites();
        f.experiment.startRolling();
        f.experiment.stopRolling();
        QVERIFY(std::find(f.controls.writes.begin(), f.controls.writes.end(),
                          R"(Labme(1).Caption="1")") != f.controls.writes.end());
        QCOMPARE(f.state().rollCount, Int16{2});
    }

    // The animation showed 2 last and the stop drew 5: face 5 stays in view until the
    // animation passes it.
    void drawnFaceStaysVisibleUntilTheAnimationPassesIt() {
        ExperimentFixture f;
        f.state().animFace = 2;
        f.random.values = {0.7f}; // face 5
        f.experiment.stopRolling();
        QCOMPARE(visibleFaces(f.controls), std::set<int>{5});

        f.experiment.startRolling();
        // Each tick hides the face before the one it shows: 2 to 3 and 3 to 4 leave 5 alone, 4 to
        // 5 shows it again, and 5 to 6 finally hides it.
        const std::array<std::set<int>, 5> afterTicks{{{3, 5}, {4, 5}, {5}, {6}, {1}}};
        for (const std::set<int>& expected : afterTicks) {
            f.experiment.timerTick();
            QCOMPARE(visibleFaces(f.controls), expected);
        }
    }

    // The drawn face depends on the moment of the click alone, not on the animation.
    void drawDoesNotDependOnTheAnimation() {
        // Shared by all four runs and never reset here, so they agree only if each stop seeds it
        // anew from the fixed clock.
        MersenneRandomSource realRandom;
        FixedClock clock;
        std::set<int> faces;
        for (int ticks : {0, 1, 5, 17}) {
            RecordingControls controls;
            Experiment experiment(controls, clock, realRandom);
            // Built by hand instead of through the fixture, so the initial state has to be loaded
            // before the first call.
            experiment.loadInitialState();
            experiment.startRolling();
            for (int i = 0; i < ticks; ++i)
                experiment.timerTick();
            experiment.stopRolling();
            faces.insert(experiment.state().diceFace);
        }
        QCOMPARE(faces.size(), std::size_t{1});
    }

    void realRandomSourceStaysInsideTheUnitInterval() {
        MersenneRandomSource random;
        std::array<int, 6> counts{};
        constexpr int draws = 60000;
        for (int i = 0; i < draws; ++i) {
            // Reseeds every 100 draws, 600 seeds in all, and for i = 0 before the first draw.
            if (i % 100 == 0)
                random.seed(static_cast<float>(i) * 1.37f);
            const float r = random.next();
            // Must come before the count: a value of 1 would give index 6, one past the end of the
            // array.
            QVERIFY(r >= 0.0f && r < 1.0f);
            ++counts[static_cast<std::size_t>(std::floor(double{r} * 6.0))];
        }
        for (int count : counts) // each face near 10000 (far more than 5 sigma apart)
            QVERIFY2(count > 9000 && count < 11000, qPrintable(QString::number(count)));
    }

    void sameSeedGivesTheSameDraw() {
        MersenneRandomSource a;
        MersenneRandomSource b;
        a.seed(3600.25f);
        b.seed(3600.25f);
        QCOMPARE(a.next(), b.next());
        b.seed(3600.5f);
        QVERIFY(a.next() != b.next());
    }

    // Local time, not UTC, and with its fraction: in a zone 5 h 45 min ahead of UTC, read at
    // mid-second, so whole seconds or UTC would be off by a quarter second or hours.
    void systemClockGivesTheLocalTimeOfDayWithItsFraction() {
        // A null result means that TZ was not set, which differs from set but empty; the restore
        // below depends on it.
        const QByteArray previousZone = qgetenv("TZ");
        // POSIX counts the offset westwards, so the minus sign puts this zone ahead of UTC. The C
        // library picks up the change with tzset().
        qputenv("TZ", "XST-5:45");
        tzset();
        constexpr double offset = 5 * 3600 + 45 * 60;
        SystemClock clock;
        double expected = 0;
        float seconds = 0;
        for (;;) {
            const double utc =
                std::chrono::duration<double>(std::chrono::system_clock::now().time_since_epoch())
                    .count();
            const double fraction = utc - std::floor(utc);
            // Spins until the fraction lies between 0.25 and 0.7. A clock that dropped it would
            // then be off by at least 0.25 s, well over the 0.05 s allowed.
            if (fraction < 0.25 || fraction > 0.7)
                continue;
            seconds = clock.secondsSinceMidnight();
            // Local time may already be in the next day: 20:00 UTC is 72000 + 20700 = 92700, which
            // wraps to 6300, or 01:45.
            expected = std::fmod(utc + offset, 86400.0);
            break;
        }
        // Restored before the check, because a failing QVERIFY2 returns at once and would leave
        // the zone changed for the rest of the process.
        if (previousZone.isNull())
            qunsetenv("TZ");
        else
            qputenv("TZ", previousZone);
        tzset();
        const double apart = std::abs(double{seconds} - expected);
        // Takes the shorter way round the day: 86399.99 and 0.01 are 0.02 s apart, not almost a
        // day.
        QVERIFY2(std::min(apart, 86400.0 - apart) < 0.05,
                 qPrintable(QStringLiteral("%1 s, expected %2 s").arg(seconds).arg(expected)));
    }
};

// No application object is needed: the tests call timerTick() themselves instead of waiting for a
// timer.
QTEST_APPLESS_MAIN(DiceRollerTest)
#include "dice_roller_test.moc"
