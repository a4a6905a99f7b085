// SPDX-FileCopyrightText: 2026 The parking-experiment authors
// SPDX-License-Identifier: MIT
#include "ui/theory_window/distribution_chart.h"
#include "ui/theory_window/lane_rule_box.h"
#include "ui/theory_window/theory_window.h"

#include <QAbstractButton>
#include <QAbstractSpinBox>
#include <QAccessible>
#include <QComboBox>
#include <QFile>
#include <QFileDialog>
#include <QImage>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QProgressBar>
#include <QPushButton>
#include <QRegularExpression>
#include <QSpinBox>
#include <QTableWidget>
#include <QTemporaryDir>
#include <QTest>
#include <QTimer>

using theory::Policy;

namespace {

QString cell(QTableWidget* table, int row, int column) {
    const QTableWidgetItem* item = table->item(row, column);
    return item ? item->text() : QString();
}

QString percent(double probability) {
    return QStringLiteral("%1 %").arg(100 * probability, 0, 'f', 2);
}

// What a screen reader is told about a widget: its name, then its description.
QString spoken(QWidget* widget) {
    QAccessibleInterface* accessible = QAccessible::queryAccessibleInterface(widget);
    return accessible->text(QAccessible::Name) + QLatin1Char('|') +
           accessible->text(QAccessible::Description);
}

QString repeatedFaces(int count) {
    QStringList faces;
    for (int i = 0; i < count; ++i)
        faces << QString::number(i % 6 + 1);
    return faces.join(QLatin1Char(','));
}

// The groups as グループを CSV で保存 writes them; null where the file could not be written
// or read back.
QString savedGroups(TheoryWindow& window) {
    QTemporaryDir dir;
    const QString path = dir.filePath(QStringLiteral("groups.csv"));
    QFile file(path);
    if (!window.saveGroupsAs(path) || !file.open(QIODevice::ReadOnly))
        return {};
    return QString::fromUtf8(file.readAll());
}

void showActive(QWidget& window) {
    window.show();
    window.activateWindow();
    QVERIFY(QTest::qWaitForWindowActive(&window));
}

} // namespace

class TheoryWindowTest : public QObject {
    Q_OBJECT

private slots:
    void opensOnFortyRolls() {
        TheoryWindow window;
        window.recomputeNow();
        QCOMPARE(window.windowTitle(), QStringLiteral("どかし回数の理論（先生用）"));
        QCOMPARE(window.rollsBox()->value(), 40);
        QCOMPARE(window.fixedChart()->barCount(), 41);
        QCOMPARE(window.freeChart()->barCount(), 41);
        QCOMPARE(window.fixedChart()->meanShown(),
                 window.exact().distribution(Policy::Fixed).mean());
        QCOMPARE(window.freeChart()->meanShown(),
                 window.exact().distribution(Policy::FreeLeft).mean());
        QCOMPARE(window.comparisonTable()->rowCount(), 4);
        QCOMPARE(cell(window.comparisonTable(), 3, 1),
                 percent(window.exact().comparison(theory::LaneRule::Best).fixedMore));
    }

    void rollsAndLaneRuleRedraw() {
        TheoryWindow window;
        window.rollsBox()->setValue(3);
        window.recomputeNow();
        QCOMPARE(window.exact().rolls, 3);
        QCOMPARE(window.fixedChart()->barCount(), 4);
        // A count beyond three rolls can still be entered, and is said to be out of range.
        window.fixedCountBox()->setValue(4);
        QVERIFY2(window.fixedMark()->text().contains(QStringLiteral("の外です")),
                 qPrintable(window.fixedMark()->text()));
        // Three rolls packed from the left: the free lot pays once in 5 of 36 cases.
        QCOMPARE(cell(window.comparisonTable(), 0, 3), percent(1.0 / 12));
        window.laneRuleBox()->setCurrentIndex(1);
        QCOMPARE(window.state().laneRule, theory::LaneRule::Fewer);
        QCOMPARE(window.freeChart()->meanShown(),
                 window.exact().distribution(Policy::FreeFewer).mean());
    }

    // The choice offers the library's rules in the library's order, in words a teacher uses.
    void laneRulesComeFromTheLibrary() {
        TheoryWindow window;
        window.recomputeNow();
        const QStringList expected{"左の列から", "少ない列へ", "無作為に", "最善の列へ"};
        QCOMPARE(window.laneRuleBox()->count(), expected.size());
        for (int i = 0; i < expected.size(); ++i) {
            QCOMPARE(window.laneRuleBox()->itemText(i), expected[i]);
            QCOMPARE(cell(window.comparisonTable(), i, 0), expected[i]);
        }
        window.laneRuleBox()->setCurrentIndex(3);
        QCOMPARE(window.state().laneRule, theory::LaneRule::Best);
        QVERIFY(window.freeMark()->text().contains(QStringLiteral("最善の列へ")));
    }

    void classCountsAreMarked_data() {
        QTest::addColumn<int>("rolls");
        QTest::addColumn<int>("fixedCount");
        QTest::addColumn<QString>("mark");
        // Three rolls, counted over all 216 by brute force: 67/108 block no car, 5/108 two.
        QTest::newRow("3 rolls, none") << 3 << 0 << "0 回以下のクラスは 62.04 %";
        QTest::newRow("3 rolls, one") << 3 << 1 << "1 回以下のクラスは 95.37 %";
        QTest::newRow("3 rolls, all") << 3 << 3 << "3 回以下のクラスは 100.00 %";
        QTest::newRow("40 rolls") << 40 << 16 << "16 回以下のクラスは 60.18 %";
    }
    void classCountsAreMarked() {
        QFETCH(int, rolls);
        QFETCH(int, fixedCount);
        QFETCH(QString, mark);
        TheoryWindow window;
        window.rollsBox()->setValue(rolls);
        window.recomputeNow();
        QVERIFY(!window.fixedMark()->text().contains(QLatin1Char('%')));
        window.fixedCountBox()->setValue(fixedCount);
        QVERIFY2(window.fixedMark()->text().contains(mark), qPrintable(window.fixedMark()->text()));
        window.freeCountBox()->setValue(0);
        QVERIFY(window.freeMark()->text().contains(
            percent(window.exact().distribution(Policy::FreeLeft).probability[0])));
    }

    // Fewer rolls than a count entered: the count stays as it was typed, in the box too, and
    // the text under the chart says it is out of range until the rolls come back.
    void countsStayAsEntered() {
        TheoryWindow window;
        showActive(window);
        window.fixedCountBox()->setValue(16);
        window.rollsBox()->setFocus();
        window.rollsBox()->selectAll();
        QTest::keyClicks(window.rollsBox(), QStringLiteral("12"));
        QCOMPARE(window.state().rolls, 12);
        window.recomputeNow();
        QCOMPARE(window.exact().rolls, 12);
        QCOMPARE(window.state().fixedCountText, std::string("16"));
        QCOMPARE(window.fixedCountBox()->value(), 16);
        QVERIFY2(window.fixedMark()->text().endsWith(QStringLiteral(
                     "クラスの 16 回は、サイコロ 12 回のどかし回数（0 ～ 12 回）の外です。")),
                 qPrintable(window.fixedMark()->text()));
        QCOMPARE(window.state().freeCountText, std::string());
        QCOMPARE(window.freeCountBox()->value(), -1);
        window.rollsBox()->selectAll();
        QTest::keyClicks(window.rollsBox(), QStringLiteral("40"));
        window.recomputeNow();
        QVERIFY(
            window.fixedMark()->text().endsWith(QStringLiteral("16 回以下のクラスは 60.18 %。")));
    }

    void replayOfTheRecord_data() {
        QTest::addColumn<QString>("faces");
        QTest::addColumn<int>("fixedCount");
        QTest::addColumn<int>("freeCount");
        QTest::addColumn<int>("rows");
        QTest::addColumn<QString>("status");
        QTest::addColumn<QStringList>("lastRow");
        // 1, 3, 1: car 3 waits behind car 1 in the fixed lot; packed from the back it cost a move
        // only if it went into car 1's lane.
        const QStringList short3{"3", "1", "1", "0", "1"};
        QTest::newRow("counted right")
            << "1,3,1" << 1 << 1 << 3 << "固定するときの 1 回は記録の目と合っています" << short3;
        QTest::newRow("fixed miscounted") << "1, 3, 1" << 2 << -1 << 3 << "合いません" << short3;
        QTest::newRow("free impossible")
            << "1,3,1" << -1 << 2 << 3 << "どのように列を選んでも 2 回にはなりません" << short3;
        // All six in, then car 1: fixed, cars 3 to 6 each wait (4); packed, the lot is full and
        // car 1, the first in, is never at the front of its lane (1 however the lanes went).
        const QStringList full7{"7", "1", "4", "1", "1"};
        QTest::newRow("the least is possible")
            << "1,2,3,4,5,6,1" << 4 << 1 << 7 << "固定しないときの 1 回は、ありうる回数です"
            << full7;
        QTest::newRow("below the least") << "1,2,3,4,5,6,1" << -1 << 0 << 7
                                         << "どのように列を選んでも 0 回にはなりません" << full7;
        QTest::newRow("full-width digits and commas")
            << "１，２、３,４,５,６,１" << 4 << 1 << 7 << "ありうる回数です" << full7;
        QTest::newRow("a trailing comma")
            << "1,2,3,4,5,6,1, " << 4 << -1 << 7 << "合っています" << full7;
        QTest::newRow("200 faces")
            << repeatedFaces(200) << -1 << -1 << 200 << "200 回の目では" << QStringList{};
        QTest::newRow("201 faces")
            << repeatedFaces(201) << -1 << -1 << 0
            << "サイコロの目は 200 個までです（201 個あります）" << QStringList{};
        QTest::newRow("two commas")
            << "1,,3" << -1 << -1 << 0 << "目が抜けているところがあります（コンマが続いています）。"
            << QStringList{};
        QTest::newRow("a face out of range")
            << "1,9" << -1 << -1 << 0 << "1 から 6" << QStringList{};
        QTest::newRow("nothing pasted")
            << "" << 1 << 1 << 0 << "記録の目を入れると" << QStringList{};
    }
    void replayOfTheRecord() {
        QFETCH(QString, faces);
        QFETCH(int, fixedCount);
        QFETCH(int, freeCount);
        QFETCH(int, rows);
        QFETCH(QString, status);
        QFETCH(QStringList, lastRow);
        TheoryWindow window;
        window.fixedCountBox()->setValue(fixedCount);
        window.freeCountBox()->setValue(freeCount);
        window.facesEdit()->setText(faces);
        QCOMPARE(window.replayTable()->rowCount(), rows);
        QVERIFY2(window.replayStatus()->text().contains(status),
                 qPrintable(window.replayStatus()->text()));
        for (int c = 0; c < lastRow.size(); ++c)
            QCOMPARE(cell(window.replayTable(), rows - 1, c), lastRow[c]);
        // A screen reader reads the verdict itself.
        QVERIFY2(spoken(window.replayStatus()).contains(status),
                 qPrintable(spoken(window.replayStatus())));
    }

    // The counts entered before the record are judged once it comes, and again when they change.
    void verdictFollowsTheCounts() {
        TheoryWindow window;
        window.facesEdit()->setText(QStringLiteral("1,2,3,4,5,6,1"));
        window.freeCountBox()->setValue(1);
        QVERIFY(window.replayStatus()->text().contains(QStringLiteral("ありうる")));
        window.freeCountBox()->setValue(2);
        QVERIFY(window.replayStatus()->text().contains(QStringLiteral("どのように列を選んでも")));
        window.freeCountBox()->setValue(-1);
        QVERIFY(!window.replayStatus()->text().contains(QStringLiteral("どのように列を選んでも")));
        QVERIFY(!window.replayStatus()->text().contains(QStringLiteral("ありうる")));
    }

    void simulationDrawsOverTheExact() {
        TheoryWindow window;
        window.rollsBox()->setValue(12);
        window.recomputeNow();
        window.simulateButton()->click();
        QVERIFY(!window.simulateButton()->isEnabled());
        QVERIFY(window.cancelButton()->isEnabled());
        QTRY_VERIFY_WITH_TIMEOUT(window.simulateButton()->isEnabled(), 20000);
        QVERIFY(!window.cancelButton()->isEnabled());
        QCOMPARE(window.progressBar()->value(), 100);
        QVERIFY(window.fixedChart()->simulatedPoints() > 0);
        QVERIFY(window.freeChart()->simulatedPoints() > 0);
        const QString status = window.simulationStatus()->text();
        for (const char* part : {"10,000 クラスのシミュレーション", "乱数の種 1", "95 % 信頼区間"})
            QVERIFY2(status.contains(QString::fromUtf8(part)), qPrintable(status));
        QVERIFY(spoken(window.simulationStatus()).contains(QStringLiteral("95 % 信頼区間")));
        QVERIFY(spoken(window.fixedChart()).contains(QStringLiteral("シミュレーションでは平均")));
        // A second run is a new sample.
        window.simulateButton()->click();
        QTRY_VERIFY_WITH_TIMEOUT(window.simulateButton()->isEnabled(), 20000);
        QVERIFY(window.simulationStatus()->text().contains(QStringLiteral("乱数の種 2")));
        // Another number of rolls makes the simulated classes stale.
        window.rollsBox()->setValue(13);
        window.recomputeNow();
        QCOMPARE(window.fixedChart()->simulatedPoints(), 0);
        QVERIFY(window.simulationStatus()->text().isEmpty());
    }

    // The focus goes where the next press will be: to 中止 while the classes are played, back to
    // the start button after they end, also when they are cancelled.
    void focusFollowsTheSimulation() {
        TheoryWindow window;
        // Runs long enough that a cancel right after the start comes first.
        window.rollsBox()->setValue(200);
        window.recomputeNow();
        showActive(window);
        window.simulateButton()->setFocus();
        QTest::keyClick(window.simulateButton(), Qt::Key_Space);
        QCOMPARE(QApplication::focusWidget(), window.cancelButton());
        QTRY_VERIFY_WITH_TIMEOUT(window.simulateButton()->isEnabled(), 20000);
        QCOMPARE(QApplication::focusWidget(), window.simulateButton());

        QTest::keyClick(window.simulateButton(), Qt::Key_Space);
        QCOMPARE(QApplication::focusWidget(), window.cancelButton());
        window.cancelButton()->click(); // its Alt+C clicks only after a delay, too late here
        QTRY_VERIFY_WITH_TIMEOUT(window.simulateButton()->isEnabled(), 20000);
        QCOMPARE(QApplication::focusWidget(), window.simulateButton());
        // The charts keep the run before, and the text says so.
        const QString status = window.simulationStatus()->text();
        QVERIFY2(status.startsWith(QStringLiteral("シミュレーションを中止しました。")) &&
                     status.contains(QStringLiteral("乱数の種 1")) &&
                     !status.contains(QStringLiteral("乱数の種 2")),
                 qPrintable(status));
        QCOMPARE(window.progressBar()->value(), 0);
    }

    // 中止's letter does nothing while there is nothing to stop; it must not be typed instead.
    void altCTypesNothingIntoTheFaces() {
        TheoryWindow window;
        showActive(window);
        window.facesEdit()->setFocus();
        QTest::keyClicks(window.facesEdit(), QStringLiteral("1,2"));
        QTest::keyClick(window.facesEdit(), 'c', Qt::AltModifier); // a key press with text "c"
        QCOMPARE(window.facesEdit()->text(), QStringLiteral("1,2"));
        QCOMPARE(window.state().facesText, std::string("1,2"));
        QTest::keyClick(window.facesEdit(), Qt::Key_3);
        QCOMPARE(window.facesEdit()->text(), QStringLiteral("1,23"));
    }

    // The results reach a screen reader as text, and the lane-rule box is still called what it
    // chooses after a rule is chosen.
    void resultsAreSpoken() {
        TheoryWindow window;
        window.recomputeNow();
        window.fixedCountBox()->setValue(16);
        QVERIFY2(spoken(window.fixedMark()).contains(QStringLiteral("16 回以下のクラスは 60.18 %")),
                 qPrintable(spoken(window.fixedMark())));
        QVERIFY2(
            spoken(window.fixedChart()).contains(QStringLiteral("16 回以下のクラスは 60.18 %")),
            qPrintable(spoken(window.fixedChart())));
        QVERIFY(spoken(window.freeChart()).contains(QStringLiteral("平均 ")));
        window.laneRuleBox()->setCurrentIndex(2);
        QAccessibleInterface* box = QAccessible::queryAccessibleInterface(window.laneRuleBox());
        QCOMPARE(box->text(QAccessible::Name),
                 QStringLiteral("固定しないとき（奥から詰める）の列の選び方"));
        QCOMPARE(box->text(QAccessible::Value), QStringLiteral("無作為に"));
        QCOMPARE(box->role(), QAccessible::ComboBox);
        QCOMPARE(box->childCount(), 1);
        QVERIFY(box->child(0));
    }

    void savesChartsAndTables() {
        QTemporaryDir dir;
        TheoryWindow window;
        window.recomputeNow();
        window.facesEdit()->setText(QStringLiteral("2,2"));
        const QString csv = dir.filePath(QStringLiteral("tables.csv"));
        QVERIFY(window.saveTablesAs(csv));
        QFile file(csv);
        QVERIFY(file.open(QIODevice::ReadOnly));
        const QString text = QString::fromUtf8(file.readAll());
        // Nothing simulated yet: no seed.
        QVERIFY(text.startsWith(
            QStringLiteral("rolls,seed\n40,\n\npolicy,moves,probability\nfixed,0,")));
        QVERIFY(text.contains(QStringLiteral("\n\npolicy,fixed_more,equal,free_more\n")));
        QVERIFY(
            text.contains(QStringLiteral("\n\nroll,face,fixed,free_least,free_most\n1,2,0,0,0\n")));
        QVERIFY(!text.contains(QStringLiteral("group,")));

        // Three rolls, a simulation and one group: the seed, the simulation and the group too.
        window.rollsBox()->setValue(3);
        window.recomputeNow();
        window.groupsEdit()->setPlainText(QStringLiteral("1 0"));
        window.simulateButton()->click();
        QTRY_VERIFY_WITH_TIMEOUT(window.simulateButton()->isEnabled(), 20000);
        QVERIFY(window.saveTablesAs(csv));
        QFile again(csv);
        QVERIFY(again.open(QIODevice::ReadOnly));
        const QString withAll = QString::fromUtf8(again.readAll());
        QVERIFY(
            withAll.startsWith(QStringLiteral("rolls,seed\n3,1\n\npolicy,moves,probability\n")));
        QVERIFY(withAll.contains(QStringLiteral("\n\npolicy,experiments,mean,")));
        QVERIFY2(withAll.endsWith(QStringLiteral(
                     "\n\ngroup,name,rolls,fixed,free_least,free_most,faces\n1,,3,1,0,0,\n")),
                 qPrintable(withAll.right(200)));

        const QString png = dir.filePath(QStringLiteral("charts.png"));
        QVERIFY(window.saveChartsAs(png));
        QVERIFY(!QImage(png).isNull());
        QVERIFY(!window.saveTablesAs(dir.filePath(QStringLiteral("missing/folder.csv"))));
    }

    // A group's name pasted from a chat that a spreadsheet would run is saved as text.
    void aFormulaForANameIsSavedAsText() {
        TheoryWindow window;
        window.groupsEdit()->setPlainText(QStringLiteral("+SUM(1+1)*cmd|'/Ccalc'!A0 16 7"));
        QCOMPARE(savedGroups(window),
                 QStringLiteral("group,name,rolls,fixed,free_least,free_most,faces\n"
                                "1,'+SUM(1+1)*cmd|'/Ccalc'!A0,40,16,7,7,\n"));
    }

    // A class of four groups on three rolls, worked by hand: 1班 brought its record 1,3,1
    // (fixed 1: car 3 waits behind car 1; packed 0 or 1, as car 3 went into car 1's lane or
    // not), the others their counts. Exactly, over the 216 rolls (brute force): fixed bays
    // average 23/54, packed from the left 5/36, and fixed bays count more in 35/108.
    void groupsOfAClass() {
        TheoryWindow window;
        window.rollsBox()->setValue(3);
        window.recomputeNow();
        window.groupsEdit()->setPlainText(
            QStringLiteral("1班: 1,3,1\n2班 0 0\n\n３班　１、０\n4班 0 1\n5班 x\n"));
        const QString status = window.groupsStatus()->text();
        for (const char* part :
             {"4 グループの平均：固定するとき 0.50 回（理論 0.43 回）、"
              "固定しないとき（左の列から） 0.25 ～ 0.50 回（理論 0.14 回）。",
              "固定するときのほうがどかし回数が多かったのは 3 グループ中 1 グループ"
              "（理論上の確率は 32.41 %）、同じだったのは 1 グループ（59.26 %）、"
              "少なかったのは 1 グループ（8.33 %）。",
              "記録だけではどちらが多いか決まらない 1 グループは、この比べ方に入れていません。",
              "6 行目：「x」は数ではありません。"})
            QVERIFY2(status.contains(QString::fromUtf8(part)), qPrintable(status));
        QVERIFY(spoken(window.groupsStatus()).contains(QStringLiteral("3 グループ中 1 グループ")));
        // One dot a group; 1班's packed count is a bar from 0 to 1 with a dot at each end.
        QCOMPARE(window.fixedChart()->groupDots(), 4);
        QCOMPARE(window.fixedChart()->groupBars(), 0);
        QCOMPARE(window.freeChart()->groupDots(), 5);
        QCOMPARE(window.freeChart()->groupBars(), 1);
        QVERIFY(spoken(window.fixedChart()).contains(QStringLiteral("4 グループの平均 0.50 回")));
        QVERIFY(spoken(window.freeChart())
                    .contains(QStringLiteral("4 グループの平均 0.25 ～ 0.50 回")));

        QVERIFY(window.saveGroupsButton()->isEnabled());
        QCOMPARE(savedGroups(window),
                 QStringLiteral("group,name,rolls,fixed,free_least,free_most,faces\n"
                                "1,1班,3,1,0,1,\"1,3,1\"\n"
                                "2,2班,3,0,0,0,\n"
                                "3,3班,3,1,0,0,\n"
                                "4,4班,3,0,1,1,\n"));

        // On four rolls the record of three no longer fits; the counts still do.
        window.rollsBox()->setValue(4);
        window.recomputeNow();
        QCOMPARE(window.state().groups.groups.size(), std::size_t{3});
        QVERIFY2(window.groupsStatus()->text().contains(QStringLiteral("1 行目：")),
                 qPrintable(window.groupsStatus()->text()));
        QCOMPARE(window.fixedChart()->groupDots(), 3);
        window.laneRuleBox()->setCurrentIndex(1);
        QVERIFY(
            window.groupsStatus()->text().contains(QStringLiteral("固定しないとき（少ない列へ）")));
        window.groupsEdit()->clear();
        QCOMPARE(window.fixedChart()->groupDots(), 0);
        QVERIFY(!window.saveGroupsButton()->isEnabled());
    }

    // Six groups send their results as a chat pastes them, at three rolls: 1班's line with its
    // link (1,3,1: fixed 1, packed 0 to 1; sent 1 and 1), 2班's link alone (6,2,6: car 2 parks
    // in front of car 6, which leaves: fixed 1; sent packed 0), an unnamed line (5,5,5: nothing
    // in the way), 第4班's counts typed (2 and 1), 5班's link with the faces only (3,5,1: the
    // replay's fixed 1, packed 0), 6班's line (2,4,2: fixed 1 by the replay, sent 2: counted as
    // sent, and said), then a line of ten rolls and a link with a face 9. Fixed bays: 1+1+0+2+1+2
    // = 7, packed 1+0+0+1+0+1 = 3; fixed more for four groups, as many for two. The theory's
    // figures are those of groupsOfAClass.
    void aClassSendsItsResults() {
        TheoryWindow window;
        window.rollsBox()->setValue(3);
        window.recomputeNow();
        const QString link = QStringLiteral("https://school.example/parking/companion.html");
        window.groupsEdit()->setPlainText(
            QStringLiteral("1班\u30003 回\u3000固定 1\u3000固定しない 1\u3000記録 1,3,1\u3000") +
            link + QStringLiteral("#faces=1,3,1&rolls=3&fixed=1&free=1&group=1%E7%8F%AD\n") + link +
            QStringLiteral("#faces=6,2,6&rolls=3&fixed=1&free=0&group=2%E7%8F%AD\n"
                           "3 回\u3000固定 0\u3000固定しない 0\u3000記録 5,5,5\n"
                           "第4班：2回、1回\n"
                           "5班: ") +
            link +
            QStringLiteral("#faces=3,5,1\n"
                           "6班\u30003 回\u3000固定 2\u3000固定しない 1\u3000記録 2,4,2\n"
                           "7班\u300010 回\u3000固定 3\u3000固定しない 1\n") +
            link + QStringLiteral("#faces=1,9,1\n"));
        const QString status = window.groupsStatus()->text();
        for (const char* part :
             {"6 グループの平均：固定するとき 1.17 回（理論 0.43 回）、"
              "固定しないとき（左の列から） 0.50 回（理論 0.14 回）。",
              "固定するときのほうがどかし回数が多かったのは 6 グループ中 4 グループ"
              "（理論上の確率は 32.41 %）、同じだったのは 2 グループ（59.26 %）、"
              "少なかったのは 0 グループ（8.33 %）。",
              "6 行目：記録をたどると固定するときは 1 回（送られた数は 2）です。",
              "7 行目：この結果は 10 回ふったときのものです（いまは 3 回で見ています）。",
              "8 行目：サイコロの目は 1 から 6 です（2 番目が「9」）。"})
            QVERIFY2(status.contains(QString::fromUtf8(part)), qPrintable(status));
        QCOMPARE(window.fixedChart()->groupDots(), 6);
        QCOMPARE(window.freeChart()->groupDots(), 6);
        QCOMPARE(window.freeChart()->groupBars(), 0);

        QCOMPARE(savedGroups(window),
                 QStringLiteral("group,name,rolls,fixed,free_least,free_most,faces\n"
                                "1,1班,3,1,1,1,\"1,3,1\"\n"
                                "2,2班,3,1,0,0,\"6,2,6\"\n"
                                "3,,3,0,0,0,\"5,5,5\"\n"
                                "4,第4班,3,2,1,1,\n"
                                "5,5班,3,1,0,0,\"3,5,1\"\n"
                                "6,6班,3,2,1,1,\"2,4,2\"\n"));
    }

    // Beside the replay, the window says which reading of the rules its least and most follow
    // and which one the exact tables follow.
    void saysBothReadings() {
        TheoryWindow window;
        const QString note = window.replayReadings()->text();
        QVERIFY2(note.contains(QStringLiteral("どちらの列へどの順に")) &&
                     note.contains(QStringLiteral("元の列へ元の順に")),
                 qPrintable(note));
    }

    // The file dialog's own buttons read as the rest of the window, whatever the locale.
    void dialogsAreJapanese() {
        const QLocale previous;
        QLocale::setDefault(QLocale(QLocale::English, QLocale::UnitedStates));
        prepareCompanionApplication(*qApp);
        TheoryWindow window;
        showActive(window);
        QStringList buttons;
        QString title;
        bool looked = false;
        QTimer look;
        QObject::connect(&look, &QTimer::timeout, [&] {
            auto* dialog = qobject_cast<QFileDialog*>(QApplication::activeModalWidget());
            if (!dialog)
                return;
            look.stop();
            looked = true;
            title = dialog->windowTitle();
            for (QPushButton* button : dialog->findChildren<QPushButton*>())
                if (button->isVisible())
                    buttons << button->text();
            dialog->reject();
        });
        look.start(10);
        QTimer::singleShot(5000, &window, [] { // no dialog came: leave it rather than wait
            if (QWidget* modal = QApplication::activeModalWidget())
                modal->close();
        });
        window.saveTablesButton()->click();
        QLocale::setDefault(previous);
        QVERIFY(looked);
        QCOMPARE(title, QStringLiteral("表を保存"));
        QVERIFY2(buttons.filter(QRegularExpression(QStringLiteral("^保存"))).size() == 1,
                 qPrintable(buttons.join(QLatin1Char('/'))));
        QVERIFY2(buttons.filter(QRegularExpression(QStringLiteral("^キャンセル"))).size() == 1,
                 qPrintable(buttons.join(QLatin1Char('/'))));
    }

    // Every control a user can reach is named for a screen reader, and every label with a
    // mnemonic leads to its control.
    void controlsAreNamedAndReachable() {
        TheoryWindow window;
        int named = 0;
        for (QWidget* w : window.findChildren<QWidget*>()) {
            const bool control =
                qobject_cast<QAbstractButton*>(w) || qobject_cast<QAbstractSpinBox*>(w) ||
                qobject_cast<QLineEdit*>(w) || qobject_cast<QComboBox*>(w) ||
                qobject_cast<QPlainTextEdit*>(w) || qobject_cast<QTableWidget*>(w) ||
                qobject_cast<QProgressBar*>(w) || qobject_cast<DistributionChart*>(w);
            // The line edit inside a spin box or a combo box is named by its owner.
            if (!control || qobject_cast<QAbstractSpinBox*>(w->parentWidget()) ||
                qobject_cast<QComboBox*>(w->parentWidget()))
                continue;
            if (qobject_cast<QAbstractButton*>(w) && qobject_cast<QTableWidget*>(w->parentWidget()))
                continue; // a table's own corner button
            QVERIFY2(!w->accessibleName().isEmpty(), w->metaObject()->className());
            ++named;
        }
        QVERIFY(named >= 14);
        for (QLabel* label : window.findChildren<QLabel*>())
            if (label->text().contains(QLatin1Char('&')))
                QVERIFY2(label->buddy(), qPrintable(label->text()));
    }
};

QTEST_MAIN(TheoryWindowTest)
#include "theory_window_test.moc"
