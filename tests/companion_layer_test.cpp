// SPDX-FileCopyrightText: 2026 The parking-experiment authors
// SPDX-License-Identifier: MIT

// The companion between the theory and its two front ends, over a view that records what it
// was shown: every view's contents for cases worked out by hand, tested once for the window
// and the page.
#include "support/recording_companion_view.h"
#include "theory/companion_link.h"
#include "ui/companion/chart_views.h"
#include "ui/companion/class_count.h"
#include "ui/companion/number_text.h"

#include <QTest>

#include <string>
#include <vector>

using companion::Companion;
using Rows = std::vector<std::vector<std::string>>;
using Strings = std::vector<std::string>;

namespace {

// A companion on `rolls` rolls with its figures worked out.
struct Fixture {
    RecordingCompanionView view;
    Companion companion{view};
    explicit Fixture(int rolls) {
        companion.setRolls(rolls);
        companion.start();
        view.answerExact(companion);
    }
};

std::string facesOf(int count) {
    std::string faces;
    for (int i = 0; i < count; ++i)
        faces += (i ? "," : "") + std::to_string(i % 6 + 1);
    return faces;
}

std::vector<double> heights(const std::vector<companion::GroupMark>& marks) {
    std::vector<double> out;
    for (const companion::GroupMark& m : marks)
        out.push_back(m.height);
    return out;
}

const std::string noCountYet = "クラスの回数を入れると、その回数以下のクラスの割合が出ます。";

} // namespace

class CompanionLayerTest : public QObject {
    Q_OBJECT

private slots:
    // At start the figures for 40 rolls are asked for; until they come the charts are empty
    // and the settings say what is being worked out.
    void asksForTheFiguresFirst() {
        RecordingCompanionView view;
        Companion companion(view);
        companion.start();
        QCOMPARE(view.exactAsked, std::vector<int>{40});
        QCOMPARE(view.settings.rolls, 40);
        QCOMPARE(view.settings.status, std::string("サイコロ 40 回の確率を計算しています…"));
        QCOMPARE(view.settings.laneRules,
                 (Strings{"左の列から", "少ない列へ", "無作為に", "最善の列へ"}));
        QVERIFY(view.charts.fixed.bars.empty());
        QVERIFY(view.comparison.table.rows.empty());
    }

    // Typing 200 over 40 passes through 2 and 20: one request at a time, and a result for
    // rolls no longer wanted is dropped for the next request.
    void onlyTheLastRollsCount() {
        RecordingCompanionView view;
        Companion companion(view);
        companion.start();
        companion.setRolls(2);
        companion.setRolls(20);
        companion.setRolls(3);
        QCOMPARE(view.exactAsked, std::vector<int>{40});
        view.answerExact(companion); // 40, no longer wanted
        QCOMPARE(view.exactAsked, (std::vector<int>{40, 3}));
        QVERIFY(view.charts.fixed.bars.empty());
        QCOMPARE(view.settings.status, std::string("サイコロ 3 回の確率を計算しています…"));
        view.answerExact(companion);
        QCOMPARE(view.exactAsked.size(), std::size_t{2});
        QCOMPARE(view.settings.status, std::string());
        QCOMPARE(view.charts.fixed.bars.size(), std::size_t{4});
        QCOMPARE(companion.state().exact.rolls, 3);
    }

    // Two rolls: the first car never waits; the second waits in the fixed lot only when it
    // goes behind the first in the same lane (car 1 then 3 or 5, car 3 then 5, and the same on
    // the right: 6 of 36). Packed from the back nothing ever waits.
    void twoRolls() {
        Fixture f(2);
        const companion::ChartView& fixed = f.view.charts.fixed;
        QCOMPARE(fixed.bars.size(), std::size_t{3});
        QCOMPARE(fixed.bars[0], 100.0 * 5 / 6);
        QCOMPARE(fixed.bars[1], 100.0 / 6);
        QCOMPARE(fixed.bars[2], 0.0);
        QCOMPARE(fixed.title, std::string("固定するとき（サイコロ 2 回）"));
        QCOMPARE(fixed.mean, 1.0 / 6);
        QCOMPARE(fixed.mark, "固定するとき：平均 0.17 回。" + noCountYet);
        QCOMPARE(fixed.description, "サイコロ 2 回。固定するとき：平均 0.17 回。" + noCountYet);
        // Across: at least five counts, ticks every five; up: the free lot's 100 % with room
        // above it (115 %), on grid lines every 20 %.
        QCOMPARE(fixed.lastMoves, 5);
        QCOMPARE(fixed.top, 120.0);
        QCOMPARE(fixed.movesTicks.size(), std::size_t{2});
        QCOMPARE(fixed.movesTicks[1].label, std::string("5"));
        Strings grid;
        for (const companion::Tick& t : fixed.shareTicks)
            grid.push_back(t.label);
        QCOMPARE(grid, (Strings{"0", "20", "40", "60", "80", "100", "120"}));
        const companion::ChartView& free = f.view.charts.free;
        QCOMPARE(free.title, std::string("固定しないとき（左の列から、サイコロ 2 回）"));
        QCOMPARE(free.bars[0], 100.0);
        QCOMPARE(free.mark, "固定しないとき（左の列から）：平均 0.00 回。" + noCountYet);
        QCOMPARE(free.top, fixed.top);
        // On two rolls every lane rule plays the same.
        const std::vector<std::string> row{"16.67 %", "83.33 %", "0.00 %"};
        QCOMPARE(f.view.comparison.table.rows, (Rows{{"左の列から", row[0], row[1], row[2]},
                                                     {"少ない列へ", row[0], row[1], row[2]},
                                                     {"無作為に", row[0], row[1], row[2]},
                                                     {"最善の列へ", row[0], row[1], row[2]}}));
        QCOMPARE(f.view.comparison.table.headings,
                 (Strings{"列の選び方", "固定するとき", "同じ", "固定しないとき"}));
        QCOMPARE(f.view.charts.fixed.tableRows, (Rows{{"0 回", "83.3333 %"},
                                                      {"1 回", "16.6667 %"},
                                                      {"2 回", "0 %"},
                                                      {"平均", "0.17 回"}}));
        QCOMPARE(f.view.charts.legendText, std::string("理論の確率、平均"));
    }

    // Three rolls, counted over all 216 by brute force: 67/108 block no car in the fixed lot,
    // 5/108 two; packed from the left 31/36 block none.
    void classCountsOnThreeRolls_data() {
        QTest::addColumn<QString>("typed");
        QTest::addColumn<QString>("mark");
        QTest::addColumn<int>("marked"); // -1: no mark on the chart
        QTest::newRow("none") << "0"
                              << "0 回以下のクラスは 62.04 %。" << 0;
        QTest::newRow("one") << "1"
                             << "1 回以下のクラスは 95.37 %。" << 1;
        QTest::newRow("as many as the rolls") << "3"
                                              << "3 回以下のクラスは 100.00 %。" << 3;
        QTest::newRow("full-width, with 回") << "１ 回"
                                             << "1 回以下のクラスは 95.37 %。" << 1;
        QTest::newRow("beyond the rolls")
            << "4"
            << "クラスの 4 回は、サイコロ 3 回のどかし回数（0 ～ 3 回）の外です。" << -1;
        QTest::newRow("beyond every int")
            << "2147483648"
            << "クラスの 2147483648 回は、サイコロ 3 回のどかし回数（0 ～ 3 回）の外です。" << -1;
        QTest::newRow("below 0")
            << "-1"
            << "クラスの -1 回は、サイコロ 3 回のどかし回数（0 ～ 3 回）の外です。" << -1;
        QTest::newRow("no number") << "x"
                                   << "「x」はどかし回数として読めません。" << -1;
        QTest::newRow("nothing") << "  " << QString::fromStdString(noCountYet) << -1;
    }
    void classCountsOnThreeRolls() {
        QFETCH(QString, typed);
        QFETCH(QString, mark);
        QFETCH(int, marked);
        Fixture f(3);
        f.companion.setFixedCount(typed.toStdString());
        QCOMPARE(f.view.charts.fixed.mark, "固定するとき：平均 0.43 回。" + mark.toStdString());
        QCOMPARE(f.view.charts.fixed.classCount.value_or(-1), marked);
        QCOMPARE(f.view.charts.free.classCount.value_or(-1), -1);
        const bool legend = f.view.charts.legendText.find("クラスの回数") != std::string::npos;
        QCOMPARE(legend, marked >= 0);
        f.companion.setFreeCount("0");
        QCOMPARE(f.view.charts.free.mark,
                 std::string(
                     "固定しないとき（左の列から）：平均 0.14 回。0 回以下のクラスは 86.11 %。"));
    }

    // Fewer rolls never change a count that was entered: it is out of range until the rolls
    // come back.
    void countsStayAsEntered() {
        Fixture f(40);
        f.companion.setFixedCount("16");
        QCOMPARE(f.view.charts.fixed.mark,
                 std::string("固定するとき：平均 15.54 回。16 回以下のクラスは 60.18 %。"));
        f.companion.setRolls(12);
        f.view.answerExact(f.companion);
        QCOMPARE(f.companion.state().fixedCountText, std::string("16"));
        QCOMPARE(f.view.charts.fixed.classCount, std::nullopt);
        QVERIFY(f.view.charts.fixed.mark.ends_with(
            "クラスの 16 回は、サイコロ 12 回のどかし回数（0 ～ 12 回）の外です。"));
        f.companion.setRolls(40);
        f.view.answerExact(f.companion);
        QCOMPARE(f.view.charts.fixed.classCount, std::optional<int>(16));
        QVERIFY(f.view.charts.fixed.mark.ends_with("16 回以下のクラスは 60.18 %。"));
    }

    void replayOfTheRecord_data() {
        QTest::addColumn<QString>("faces");
        QTest::addColumn<QString>("fixedCount");
        QTest::addColumn<QString>("freeCount");
        QTest::addColumn<int>("rows");
        QTest::addColumn<QString>("status");
        // 1, 3, 1: car 3 waits behind car 1 in the fixed lot; packed from the back it cost a
        // move only if it went into car 1's lane.
        const std::string short3 =
            "3 回の目では、固定するとき 1 回、固定しないとき 0 ～ 1 回です。";
        auto after3 = [&](const char* verdict) { return QString::fromStdString(short3 + verdict); };
        QTest::newRow("counted right") << "1,3,1"
                                       << "1"
                                       << "1" << 3
                                       << after3("固定するときの 1 回は記録の目と合っています。"
                                                 "固定しないときの 1 回は、ありうる回数です。");
        QTest::newRow("the least") << "1,3,1"
                                   << "2"
                                   << "0" << 3
                                   << after3("固定するときの 2 回は記録の目と合いません。"
                                             "固定しないときの 0 回は、ありうる回数です。");
        QTest::newRow("beyond the most")
            << "1,3,1"
            << ""
            << "2" << 3
            << after3(
                   "固定しないとき（奥から詰める）は、どのように列を選んでも 2 回にはなりません。");
        // All six in, then car 1: cars 3 to 6 each wait in the fixed lot; packed, the lot is
        // full and car 1, the first in, is never at the front of its lane.
        QTest::newRow("below the least")
            << "1,2,3,4,5,6,1"
            << "4"
            << "0" << 7
            << "7 回の目では、固定するとき 4 回、固定しないとき 1 回です。"
               "固定するときの 4 回は記録の目と合っています。"
               "固定しないとき（奥から詰める）は、どのように列を選んでも 0 回にはなりません。";
        QTest::newRow("a count beyond the rolls is not judged") << "1,3,1"
                                                                << "41"
                                                                << "" << 3 << after3("");
        QTest::newRow("200 faces") << QString::fromStdString(facesOf(200)) << ""
                                   << "" << 200 << "200 回の目では、";
        QTest::newRow("201 faces")
            << QString::fromStdString(facesOf(201)) << ""
            << "" << 0 << "サイコロの目は 200 個までです（201 個あります）。";
        QTest::newRow("nothing pasted")
            << "　 "
            << "1"
            << "1" << 0 << "記録の目を入れると、1 回ごとのどかし回数をたどれます。";
    }
    void replayOfTheRecord() {
        QFETCH(QString, faces);
        QFETCH(QString, fixedCount);
        QFETCH(QString, freeCount);
        QFETCH(int, rows);
        QFETCH(QString, status);
        Fixture f(40);
        f.companion.setFixedCount(fixedCount.toStdString());
        f.companion.setFreeCount(freeCount.toStdString());
        f.companion.setFacesText(faces.toStdString());
        QCOMPARE(f.view.replay.table.rows.size(), static_cast<std::size_t>(rows));
        QVERIFY2(f.view.replay.status.starts_with(status.toStdString()),
                 f.view.replay.status.c_str());
        if (rows == 3)
            QCOMPARE(f.view.replay.status, status.toStdString());
    }

    void replayRows() {
        Fixture f(40);
        f.companion.setFacesText("1,3,1");
        QCOMPARE(f.view.replay.table.headings,
                 (Strings{"回", "目", "固定する", "固定しない\n最少", "固定しない\n最多"}));
        QCOMPARE(f.view.replay.table.rows, (Rows{{"1", "1", "0", "0", "0"},
                                                 {"2", "3", "1", "0", "0"},
                                                 {"3", "1", "1", "0", "1"}}));
    }

    // A class of four groups on three rolls, worked by hand: 1班 brought its record 1,3,1
    // (fixed 1; packed 0 or 1), 2班 counted 0 and 0, 3班 1 and 0, 4班 0 and 1. Exactly, over
    // the 216 rolls: fixed bays average 23/54, packed from the left 5/36; fixed bays count
    // more in 35/108, as many in 64/108, fewer in 9/108. 1班 is undecided and left out of
    // the comparison.
    void aClassOfFourGroups() {
        Fixture f(3);
        f.companion.setGroupsText("1班: 1,3,1\n2班 0 0\n\n３班　１、０\n4班 0 1\n5班 x\n");
        const companion::GroupsView& g = f.view.groups;
        QCOMPARE(g.summary,
                 (Strings{"4 グループの平均：固定するとき 0.50 回（理論 0.43 回）、"
                          "固定しないとき（左の列から） 0.25 ～ 0.50 回（理論 0.14 回）。",
                          "固定するときのほうがどかし回数が多かったのは 3 グループ中 1 グループ"
                          "（理論上の確率は 32.41 %）、同じだったのは 1 グループ（59.26 %）、"
                          "少なかったのは 1 グループ（8.33 %）。",
                          "記録だけではどちらが多いか決まらない 1 "
                          "グループは、この比べ方に入れていません。"}));
        QCOMPARE(g.errors.size(), std::size_t{1});
        QVERIFY(g.errors[0].starts_with("6 行目："));
        QVERIFY(g.canSave);
        QCOMPARE(g.table.rows, (Rows{{"1", "1班", "1", "0 ～ 1", "決まらない"},
                                     {"2", "2班", "0", "0", "同じ"},
                                     {"4", "3班", "1", "0", "固定するとき"},
                                     {"5", "4班", "0", "1", "固定しないとき"}}));
        // The groups stand on the charts, stacked where their counts meet, a twentieth of the
        // height (100 %) each.
        QCOMPARE(heights(f.view.charts.fixed.groups), (std::vector<double>{2.5, 2.5, 7.5, 7.5}));
        QCOMPARE(heights(f.view.charts.free.groups), (std::vector<double>{2.5, 7.5, 12.5, 7.5}));
        QCOMPARE(f.view.charts.free.groups[0].most, 1);
        QCOMPARE(f.view.charts.free.groupMeanLeast, std::optional<double>(0.25));
        QCOMPARE(f.view.charts.free.groupMeanMost, std::optional<double>(0.5));
        QVERIFY(f.view.charts.fixed.description.ends_with("4 グループの平均 0.50 回。"));
        QVERIFY(f.view.charts.free.description.ends_with("4 グループの平均 0.25 ～ 0.50 回。"));
        QCOMPARE(f.view.charts.fixed.tableRows[1].back(), std::string("2"));
        QCOMPARE(f.view.charts.legendText, std::string("理論の確率、平均、グループ"));
        QCOMPARE(f.companion.groupsCsv(),
                 std::string("group,name,rolls,fixed,free_least,free_most,faces\n"
                             "1,1班,3,1,0,1,\"1,3,1\"\n"
                             "2,2班,3,0,0,0,\n"
                             "3,3班,3,1,0,0,\n"
                             "4,4班,3,0,1,1,\n"));

        // With the lane that has fewer cars nothing waits on three rolls: the groups are
        // pooled again against those figures (fixed bays count more in 41/108).
        f.companion.setLaneRule(1);
        QCOMPARE(f.view.groups.summary[0],
                 std::string("4 グループの平均：固定するとき 0.50 回（理論 0.43 回）、"
                             "固定しないとき（少ない列へ） 0.25 ～ 0.50 回（理論 0.00 回）。"));
        QCOMPARE(f.view.groups.summary[1],
                 std::string("固定するときのほうがどかし回数が多かったのは 3 グループ中 1 グループ"
                             "（理論上の確率は 37.96 %）、同じだったのは 1 グループ（62.04 %）、"
                             "少なかったのは 1 グループ（0.00 %）。"));
        QCOMPARE(f.view.comparison.chosenRow, 1);

        f.companion.setGroupsText("");
        QCOMPARE(f.view.groups.summary,
                 Strings{"グループの結果を貼り付けると、まとめてグラフに出ます。"});
        QVERIFY(!f.view.groups.canSave);
        QVERIFY(f.view.charts.fixed.groups.empty());
    }

    // A run started, followed and cancelled: the focus goes to 中止 and back, and what the
    // stopped run still reports is dropped.
    void aCancelledSimulation() {
        Fixture f(3);
        f.companion.simulate();
        QCOMPARE(f.view.runs.size(), std::size_t{1});
        QCOMPARE(f.view.runs[0].rolls, 3);
        QCOMPARE(f.view.runs[0].experiments, std::int64_t{10000});
        QCOMPARE(f.view.runs[0].seed, std::uint64_t{1});
        QVERIFY(f.view.simulation.running);
        QCOMPARE(f.view.simulation.focus, companion::SimulationView::Focus::Cancel);
        QCOMPARE(f.view.simulation.status, std::string("シミュレーション中…（乱数の種 1）"));
        f.companion.simulationProgressed(2500);
        QCOMPARE(f.view.simulation.percent, 25);
        QCOMPARE(f.view.simulation.progressText, std::string("25 %"));
        QCOMPARE(f.view.simulation.focus, companion::SimulationView::Focus::Stay);
        f.companion.cancelSimulation();
        QCOMPARE(f.view.stops, 1);
        QVERIFY(!f.view.simulation.running);
        QCOMPARE(f.view.simulation.percent, 0);
        QCOMPARE(f.view.simulation.status, std::string("シミュレーションを中止しました。"));
        QCOMPARE(f.view.simulation.focus, companion::SimulationView::Focus::Simulate);
        theory::SimulationResult late;
        late.rolls = 3;
        late.seed = 1;
        late.experiments = 10000;
        f.companion.simulationProgressed(5000);
        f.companion.simulationFinished(late);
        QCOMPARE(f.view.simulation.percent, 0);
        QCOMPARE(f.companion.state().simulation.result, std::nullopt);
        QVERIFY(f.view.charts.fixed.simulated.empty());
    }

    // A finished run, built by hand: four classes, two of them with no move and two with one
    // in the fixed lot, all four with none packed.
    void aFinishedSimulation() {
        Fixture f(3);
        f.companion.simulate();
        theory::SimulationResult r;
        r.rolls = 3;
        r.seed = 1;
        r.experiments = 4;
        for (theory::PolicySummary& s : r.summaries)
            s = {0.0, 0.0, 0.0, {4, 0, 0, 0}};
        r.summaries[0] = {0.5, 0.104, 0.896, {2, 2, 0, 0}};
        f.companion.simulationFinished(r);
        QCOMPARE(f.view.simulation.status,
                 std::string("4 クラスのシミュレーション（乱数の種 1）：固定するとき 平均 0.50 回"
                             "（95 % 信頼区間 0.10 ～ 0.90 回）、固定しないとき（左の列から） "
                             "平均 0.00 回（95 % 信頼区間 0.00 ～ 0.00 回）"));
        QCOMPARE(f.view.simulation.percent, 100);
        QCOMPARE(f.view.simulation.focus, companion::SimulationView::Focus::Simulate);
        QCOMPARE(f.view.charts.fixed.simulated.size(), std::size_t{2});
        QCOMPARE(f.view.charts.fixed.simulated[1].moves, 1.0);
        QCOMPARE(f.view.charts.fixed.simulated[1].percent, 50.0);
        QVERIFY(f.view.charts.fixed.description.ends_with(
            "4 クラスのシミュレーションでは平均 0.50 回。"));
        QCOMPARE(f.view.charts.fixed.tableRows[1], (Strings{"1 回", "33.3333 %", "50.0000 %"}));
        QCOMPARE(f.view.charts.legendText, std::string("理論の確率、平均、シミュレーション"));
        QVERIFY(f.companion.tablesCsv().starts_with("rolls,seed\n3,1\n"));
        // Another number of rolls makes the run stale.
        f.companion.setRolls(2);
        f.view.answerExact(f.companion);
        QVERIFY(f.view.charts.fixed.simulated.empty());
        QCOMPARE(f.view.simulation.status, std::string());
        QVERIFY(f.companion.tablesCsv().starts_with("rolls,seed\n2,\n"));
    }

    // The saved tables hold the replay only when there is a record to replay.
    void savedTablesAndTheRecord_data() {
        QTest::addColumn<QString>("faces");
        QTest::addColumn<QString>("replay"); // empty: no replay table at all
        QTest::newRow("no record") << ""
                                   << "";
        QTest::newRow("a face out of range") << "1,9"
                                             << "";
        QTest::newRow("too many faces") << QString::fromStdString(facesOf(201)) << "";
        QTest::newRow("a record")
            << "1,3,1"
            << "\n\nroll,face,fixed,free_least,free_most\n1,1,0,0,0\n2,3,1,0,0\n3,1,1,0,1\n";
    }
    void savedTablesAndTheRecord() {
        QFETCH(QString, faces);
        QFETCH(QString, replay);
        Fixture f(3);
        f.companion.setFacesText(faces.toStdString());
        const std::string saved = f.companion.tablesCsv();
        QVERIFY(saved.starts_with("rolls,seed\n3,\n\npolicy,moves,probability\nfixed,0,"));
        if (replay.toStdString().empty())
            QVERIFY2(saved.find("roll,face") == std::string::npos, saved.c_str());
        else
            QVERIFY2(saved.ends_with(replay.toStdString()), saved.c_str());
    }

    // The experiment's link opens the companion at its rolls, with the counts and the record
    // in their boxes and the group named.
    void openedFromALink() {
        RecordingCompanionView view;
        Companion companion(view);
        companion.start();
        companion.openLink("#faces=1,3,1&rolls=3&fixed=1&free=2&group=1%E7%8F%AD");
        QVERIFY(view.entries);
        QCOMPARE(view.entries->faces, std::string("1,3,1"));
        QCOMPARE(view.entries->fixedCount, std::string("1"));
        QCOMPARE(view.entries->freeCount, std::string("2"));
        QCOMPARE(view.settings.rolls, 3);
        QCOMPARE(view.settings.countsTitle, std::string("クラスのどかし回数（1班）"));
        view.answerExact(companion); // the 40 asked at start
        view.answerExact(companion);
        QCOMPARE(companion.state().exact.rolls, 3);
        QCOMPARE(view.charts.fixed.classCount, std::optional<int>(1));
        QCOMPARE(
            view.replay.status,
            std::string(
                "3 回の目では、固定するとき 1 回、固定しないとき 0 ～ 1 回です。"
                "固定するときの 1 回は記録の目と合っています。"
                "固定しないとき（奥から詰める）は、どのように列を選んでも 2 回にはなりません。"));
    }

    void linkFields_data() {
        QTest::addColumn<QString>("fragment");
        QTest::addColumn<QString>("faces");
        QTest::addColumn<int>("rolls"); // 0: none
        QTest::addColumn<QString>("group");
        QTest::newRow("faces only") << "#faces=3,5,1"
                                    << "3,5,1" << 0 << "";
        QTest::newRow("no hash, every field") << "faces=1&rolls=10&fixed=2&free=1&group=2%E7%8F%AD"
                                              << "1" << 10 << "2班";
        QTest::newRow("rolls out of range") << "rolls=201&faces="
                                            << "" << 0 << "";
        QTest::newRow("rolls no number") << "rolls=1e2"
                                         << "" << 0 << "";
        QTest::newRow("a blank as +") << "group=A+%26+B"
                                      << "" << 0 << "A & B";
        QTest::newRow("a broken escape kept") << "group=%zz%4"
                                              << "" << 0 << "%zz%4";
        QTest::newRow("a whole address, its own '#' kept in the name")
            << "https://x.example/p/companion.html?x=1#faces=2,6&rolls=2&group=%231+%E7%B5%84"
            << "2,6" << 2 << "#1 組";
        QTest::newRow("an encoded key") << "%66aces=4"
                                        << "4" << 0 << "";
        QTest::newRow("the last of two") << "faces=1&faces=2"
                                         << "2" << 0 << "";
    }
    void linkFields() {
        QFETCH(QString, fragment);
        QFETCH(QString, faces);
        QFETCH(int, rolls);
        QFETCH(QString, group);
        const theory::LinkFields fields = theory::readLink(fragment.toStdString());
        QCOMPARE(fields.faces.value_or(""), faces.toStdString());
        QCOMPARE(theory::linkRolls(fields).value_or(0), rolls);
        QCOMPARE(fields.group.value_or(""), group.toStdString());
    }

    void numbersAsShown_data() {
        QTest::addColumn<QString>("shown");
        QTest::addColumn<QString>("expected");
        QTest::newRow("no chance") << QString::fromStdString(companion::percent4(0.0)) << "0 %";
        QTest::newRow("a small chance")
            << QString::fromStdString(companion::percent4(1e-5)) << "0.0010 %";
        QTest::newRow("a percentage")
            << QString::fromStdString(companion::percent2(0.60184)) << "60.18 %";
        QTest::newRow("thousands") << QString::fromStdString(companion::grouped(10000)) << "10,000";
        QTest::newRow("millions") << QString::fromStdString(companion::grouped(1000000))
                                  << "1,000,000";
        QTest::newRow("hundreds") << QString::fromStdString(companion::grouped(999)) << "999";
        QTest::newRow("a range") << QString::fromStdString(companion::movesRange(0.25, 0.5))
                                 << "0.25 ～ 0.50 回";
        QTest::newRow("a range that rounds to one")
            << QString::fromStdString(companion::movesRange(0.251, 0.249)) << "0.25 回";
        QTest::newRow("no minus zero")
            << QString::fromStdString(companion::fixed2(-0.001)) << "0.00";
    }
    void numbersAsShown() {
        QFETCH(QString, shown);
        QFETCH(QString, expected);
        QCOMPARE(shown, expected);
    }

    void groupsStackWhereTheirCountsMeet_data() {
        QTest::addColumn<std::vector<int>>("spans"); // least, most, least, most, …
        QTest::addColumn<std::vector<int>>("levels");
        QTest::newRow("apart") << std::vector<int>{3, 3, 5, 5} << std::vector<int>{0, 0};
        QTest::newRow("the same count")
            << std::vector<int>{4, 4, 4, 4, 4, 4} << std::vector<int>{0, 1, 2};
        QTest::newRow("a range over two")
            << std::vector<int>{2, 2, 4, 4, 1, 5, 3, 3} << std::vector<int>{0, 0, 1, 2};
        QTest::newRow("a range first")
            << std::vector<int>{0, 1, 0, 0, 0, 0, 1, 1} << std::vector<int>{0, 1, 2, 1};
    }
    void groupsStackWhereTheirCountsMeet() {
        QFETCH(std::vector<int>, spans);
        QFETCH(std::vector<int>, levels);
        std::vector<companion::Span> groups;
        for (std::size_t i = 0; i + 1 < spans.size(); i += 2)
            groups.push_back({spans[i], spans[i + 1]});
        QCOMPARE(companion::stackLevels(groups), levels);
    }
};

QTEST_APPLESS_MAIN(CompanionLayerTest)
#include "companion_layer_test.moc"
