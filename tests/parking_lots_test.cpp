// SPDX-FileCopyrightText: 2026 The parking-experiment authors
//
// SPDX-License-Identifier: MIT

#include "support/recording_controls.h"

#include <QTest>

namespace {

// One step of an event sequence: a click on a fixed-lot button ('F'), a free-lot bay button
// ('B') or a car picture ('P'), with its number.
struct Click {
    // `play` has no default case, so any letter other than these three is skipped silently.
    char what;
    int number;
};

// Clicks run in list order on one experiment, so each starts from the state the one before it
// left. An exception from a handler ends the sequence there.
void play(Experiment& experiment, const std::vector<Click>& clicks) {
    for (const Click& click : clicks) {
        switch (click.what) {
        case 'F': experiment.toggleFixedSlot(click.number); break;
        case 'B': experiment.cycleFreeSlot(click.number); break;
        case 'P': experiment.removeCar(click.number); break;
        }
    }
}

// Uses `find` instead of `operator[]` so that asking adds no entry to the map. A control whose
// Visible was never written counts as hidden.
bool shown(RecordingControls& controls, ControlKey key) {
    const auto it = controls.visible.find(key);
    return it != controls.visible.end() && it->second;
}

} // namespace

// Lets QTest carry click lists as a data column. The macro specialises a Qt template, so it has to
// stand outside the unnamed namespace.
Q_DECLARE_METATYPE(std::vector<Click>)

class ParkingLotsTest : public QObject {
    Q_OBJECT

private slots:
    // The state goes from -1 to 1 on the first click and back to -1 on the second. The second
    // click fails at its picture, yet the state has already flipped, which proves the order of the
    // two steps.
    void fixedSlotStoresBeforeShowing() {
        ExperimentFixture f;
        f.experiment.toggleFixedSlot(3);
        QCOMPARE(f.controls.writes, std::vector<std::string>{"car(3).Visible=-1"});
        QCOMPARE(f.state().fixedSlotState(3), Int16{1});

        // A failing picture leaves the new state in place.
        f.controls.failingControl = car(3);
        // From here the write to car 3 throws, so this toggle ends part-way.
        QVERIFY_THROWS_EXCEPTION(RunTimeError, f.experiment.toggleFixedSlot(3));
        QCOMPARE(f.state().fixedSlotState(3), Int16{-1});
    }

    void fixedLot_data() {
        QTest::addColumn<std::vector<Click>>("clicks");
        QTest::addColumn<int>("bay");
        QTest::addColumn<int>("state");
        QTest::addColumn<bool>("carShown");
        QTest::newRow("① parks car 1") << std::vector<Click>{{'F', 1}} << 1 << 1 << true;
        QTest::newRow("① twice takes it out")
            << std::vector<Click>{{'F', 1}, {'F', 1}} << 1 << -1 << false;
        QTest::newRow("a click changes only its own bay")
            << std::vector<Click>{{'F', 2}, {'F', 4}} << 3 << -1 << false;
        // Bay 3 goes to 1 with the car shown, the picture click hides the car but leaves 1, and
        // the next toggle gives -1. The car was hidden already, so nothing seems to happen.
        QTest::newRow("car 3 removed by its picture: first click shows nothing")
            << std::vector<Click>{{'F', 3}, {'P', 3}, {'F', 3}} << 3 << -1 << false;
        // The second toggle brings -1 back to 1 and shows the car again.
        QTest::newRow("car 3 removed by its picture needs two clicks")
            << std::vector<Click>{{'F', 3}, {'P', 3}, {'F', 3}, {'F', 3}} << 3 << 1 << true;
        QTest::newRow("removing by picture keeps the bay parked")
            << std::vector<Click>{{'F', 6}, {'P', 6}} << 6 << 1 << false;
    }
    void fixedLot() {
        QFETCH(std::vector<Click>, clicks);
        QFETCH(int, bay);
        QFETCH(int, state);
        QFETCH(bool, carShown);
        ExperimentFixture f;
        play(f.experiment, clicks);
        // QCOMPARE wants the same type on both sides, hence the conversion from the int column.
        QCOMPARE(f.state().fixedSlotState(bay), Int16(state));
        QCOMPARE(shown(f.controls, car(bay)), carShown);
    }

    // The position runs through 1 to 7 and then starts again at 1, with 7 as the blank. Clicks 8
    // and 9 therefore show ① and ②, and the position ends at 2.
    void freeBayCyclesThroughTheCarsAndBlank() {
        ExperimentFixture f;
        const std::vector<std::string> captions{"①", "②", "③", "④", "⑤", "⑥", "", "①", "②"};
        for (std::size_t click = 0; click < captions.size(); ++click) {
            // Empties the log, so that the comparison sees the two writes of this click alone.
            f.controls.takeWrites();
            f.experiment.cycleFreeSlot(2);
            const bool blank = captions[click].empty();
            // Bay 2 owns button 14 + 2 = 16 and picture 6 + 2 = 8. The extra parentheses keep the
            // commas of the initializer list from splitting the macro's arguments.
            QCOMPARE(
                f.controls.writes,
                (std::vector<std::string>{"Command16.Caption=\"" + captions[click] + "\"",
                                          std::string("car(8).Visible=") + (blank ? "0" : "-1")}));
        }
        QCOMPARE(f.state().freeSlotPos(2), Int16{2});
    }

    void removeCarWritesItsStepsInOrder_data() {
        QTest::addColumn<int>("index");
        QTest::addColumn<std::vector<std::string>>("writes");
        QTest::newRow("free lot picture blanks its bay button")
            << 9 << std::vector<std::string>{"car(9).Visible=0", R"(Command17.Caption="")"};
        QTest::newRow("fixed lot picture touches nothing else")
            << 4 << std::vector<std::string>{"car(4).Visible=0"};
    }
    void removeCarWritesItsStepsInOrder() {
        QFETCH(int, index);
        QFETCH(std::vector<std::string>, writes);
        ExperimentFixture f;
        // Both values are set directly in the state, which leaves the write log empty for
        // `removeCar`.
        f.state().fixedSlotState(4) = 1;
        f.state().freeSlotPos(1) = 3;
        f.experiment.removeCar(index);
        QCOMPARE(f.controls.writes, writes);
        // Position 7 is the blank. Bay 1 came from 3, so the loop shows that a click on either
        // lot's picture resets the whole free lot.
        for (int j = 1; j <= 6; ++j)
            QCOMPARE(f.state().freeSlotPos(j), Int16{7});
        QCOMPARE(f.state().fixedSlotState(4), Int16{1});
    }

    void freeLotAfterRemoval_data() {
        QTest::addColumn<std::vector<Click>>("clicks");
        QTest::addColumn<int>("bay");
        QTest::addColumn<std::string>("caption");
        QTest::addColumn<bool>("carShown");
        const std::vector<Click> bay1AtThree{{'B', 1}, {'B', 1}, {'B', 1}};
        // Takes the first list by value, so `bay1AtThree` can be extended by several rows without
        // changing.
        auto with = [](std::vector<Click> clicks, std::initializer_list<Click> more) {
            clicks.insert(clicks.end(), more);
            return clicks;
        };
        QTest::newRow("clicked bay is blank")
            << std::vector<Click>{{'B', 3}, {'P', 9}} << 3 << std::string() << false;
        QTest::newRow("clicked bay then shows ① and its car")
            << std::vector<Click>{{'B', 3}, {'P', 9}, {'B', 3}} << 3 << std::string("①") << true;
        // Removing car 12 resets the position of bay 1 as well, but blanks only the button of bay
        // 6. Bay 1 keeps showing ③ until its next click.
        QTest::newRow("another bay keeps ③ on screen")
            << with(bay1AtThree, {{'B', 6}, {'P', 12}}) << 1 << std::string("③") << true;
        QTest::newRow("another bay goes from ③ to ①, not ④")
            << with(bay1AtThree, {{'B', 6}, {'P', 12}, {'B', 1}}) << 1 << std::string("①") << true;
        // Five clicks bring bay 5 to ⑤. Without the reset by picture 2 the sixth would show ⑥;
        // from position 7 it shows ①.
        QTest::newRow("fixed lot picture resets the free lot too")
            << with({{'B', 5}, {'B', 5}, {'B', 5}, {'B', 5}, {'B', 5}},
                    {{'F', 2}, {'P', 2}, {'B', 5}})
            << 5 << std::string("①") << true;
        QTest::newRow("two bays may show the same car")
            << std::vector<Click>{{'B', 1}, {'B', 2}} << 2 << std::string("①") << true;
    }
    void freeLotAfterRemoval() {
        QFETCH(std::vector<Click>, clicks);
        QFETCH(int, bay);
        QFETCH(std::string, caption);
        QFETCH(bool, carShown);
        ExperimentFixture f;
        play(f.experiment, clicks);
        // Bays 1 to 6 have buttons 15 to 20 and pictures 7 to 12.
        QCOMPARE(f.controls.captions[command(14 + bay)], caption);
        QCOMPARE(shown(f.controls, car(bay + 6)), carShown);
    }

    void buttonNumbersOutsideTheRowAreRejected() {
        ExperimentFixture f;
        // A copy, not a reference, or the comparison below would hold the state against itself.
        const ExperimentState before = f.state();
        // 7 and 0 lie just outside the row 1 to 6, one at each end. The check has to come before
        // any change to state or controls.
        QVERIFY_THROWS_EXCEPTION(SubscriptOutOfRange, f.experiment.toggleFixedSlot(7));
        QVERIFY_THROWS_EXCEPTION(SubscriptOutOfRange, f.experiment.cycleFreeSlot(0));
        QVERIFY(f.state() == before);
        QVERIFY(f.controls.writes.empty());
    }
};

QTEST_APPLESS_MAIN(ParkingLotsTest)
#include "parking_lots_test.moc"
