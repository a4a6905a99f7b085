// SPDX-FileCopyrightText: 2026 The parking-experiment authors
// SPDX-License-Identifier: MIT

#include "support/recording_controls.h"

#include "ui/shared/announcements.h"

#include <QTest>

#include <functional>
#include <string>
#include <vector>

// Checks the text announced after each event handler, from a table of cases. Each case brings an
// experiment into a state by calling it directly, then passes the handler's name and the
// experiment's snapshot to announcementAfter and compares the result. Finished rolls and counter
// presses are expected to give a sentence, the other handlers listed an empty string.
class AnnouncementsTest : public QObject {
    Q_OBJECT

private slots:
    void whatIsSaidAfterEachHandler() {
        struct Case {
            const char* what;
            std::function<void(ExperimentFixture&)> steps;
            const char* handler;
            std::string said;
        };
        const auto rolls = [](int count) {
            // Captures count by value, since the returned function runs after this call has ended.
            return [count](ExperimentFixture& f) {
                // The three values are expected to repeat: the 40th roll comes after 13 full
                // rounds of three, so it shows the first face, 4, again.
                f.random.values = {0.5f, 0.0f, 0.9f}; // faces 4, 1, 6 in turn
                for (int i = 0; i < count; ++i) {
                    f.experiment.startRolling();
                    f.experiment.stopRolling();
                }
            };
        };
        const std::vector<Case> cases{
            {"the first stop", rolls(1), "Command1_Click", "1 回目：サイコロの目は 4"},
            {"the third stop", rolls(3), "Command1_Click", "3 回目：サイコロの目は 6"},
            {"the 40th stop", rolls(40), "Command1_Click", "40 回目：サイコロの目は 4"},
            {"left ↑ twice",
             [](ExperimentFixture& f) {
                 f.experiment.fixedCountUp();
                 f.experiment.fixedCountUp();
             },
             "Command11_Click", "固定するとき：どかし回数 2"},
            {"left ↓ from 1",
             [](ExperimentFixture& f) {
                 f.experiment.fixedCountUp();
                 f.experiment.fixedCountDown();
             },
             "Command12_Click", "固定するとき：どかし回数 0"},
            {"right ↑", [](ExperimentFixture& f) { f.experiment.freeCountUp(); },
             "Command14_Click", "固定しないとき：どかし回数 1"},
            {"right ↓ at 0, said all the same",
             [](ExperimentFixture& f) { f.experiment.freeCountDown(); }, "Command13_Click",
             "固定しないとき：どかし回数 0"},
            {"the start of a roll", [](ExperimentFixture& f) { f.experiment.startRolling(); },
             "Command4_Click", ""},
            {"a tick", [](ExperimentFixture& f) { f.experiment.timerTick(); }, "Timer1_Timer", ""},
            {"a fixed bay", [](ExperimentFixture& f) { f.experiment.toggleFixedSlot(2); },
             "Command6_Click", ""},
            {"a free bay", [](ExperimentFixture& f) { f.experiment.cycleFreeSlot(2); },
             "Command16_Click", ""},
            {"a car picture", [](ExperimentFixture& f) { f.experiment.removeCar(8); },
             "car_Click", ""},
            {"Initialize", [](ExperimentFixture& f) { f.experiment.initialize(); },
             "Command2_Click", ""},
            {"an Activate", [](ExperimentFixture& f) { f.experiment.refreshCounters(); },
             "Form1_Activate", ""},
        };
        for (const Case& c : cases) {
            // A new fixture for each case, so that no roll or count carries over into the next
            // one.
            ExperimentFixture f;
            c.steps(f);
            // The first mismatch ends the test function, so later cases are not run; the case's
            // description is printed to tell which one failed.
            QVERIFY2(announcementAfter(c.handler, f.experiment.snapshot()) == c.said, c.what);
        }
    }
};

// Runs the test without creating an application object. The moc file is included below because the
// Q_OBJECT class is defined in this source file, not in a header.
QTEST_APPLESS_MAIN(AnnouncementsTest)
#include "announcements_test.moc"
