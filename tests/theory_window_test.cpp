// SPDX-FileCopyrightText: 2026 The parking-experiment authors
// SPDX-License-Identifier: MIT
#include "ui/theory_window/distribution_chart.h"
#include "ui/theory_window/theory_window.h"

#include <QAbstractButton>
#include <QAbstractSpinBox>
#include <QComboBox>
#include <QFile>
#include <QImage>
#include <QLabel>
#include <QLineEdit>
#include <QProgressBar>
#include <QPushButton>
#include <QSpinBox>
#include <QTableWidget>
#include <QTemporaryDir>
#include <QTest>

using theory::Policy;

namespace {

QString cell(QTableWidget* table, int row, int column) {
    const QTableWidgetItem* item = table->item(row, column);
    return item ? item->text() : QString();
}

QString percent(double probability) {
    return QStringLiteral("%1 %").arg(100 * probability, 0, 'f', 2);
}

} // namespace

class TheoryWindowTest : public QObject {
    Q_OBJECT

private slots:
    void opensOnFortyRolls() {
        TheoryWindow window;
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
        QCOMPARE(window.fixedCountBox()->maximum(), 3);
        // Three rolls packed from the left: the free lot pays once in 5 of 36 cases.
        QCOMPARE(cell(window.comparisonTable(), 0, 3), percent(1.0 / 12));
        window.laneRuleBox()->setCurrentIndex(1);
        QCOMPARE(window.freeChart()->meanShown(),
                 window.exact().distribution(Policy::FreeFewer).mean());
    }

    void classCountsAreMarked() {
        TheoryWindow window;
        QVERIFY(!window.fixedMark()->text().contains(QStringLiteral("以下")));
        window.fixedCountBox()->setValue(15);
        window.freeCountBox()->setValue(0);
        const theory::ExactResults& exact = window.exact();
        QVERIFY2(window.fixedMark()->text().contains(
                     percent(exact.distribution(Policy::Fixed).atMost(15))),
                 qPrintable(window.fixedMark()->text()));
        QVERIFY(window.freeMark()->text().contains(
            percent(exact.distribution(Policy::FreeLeft).probability[0])));
    }

    void replayOfTheRecord_data() {
        QTest::addColumn<QString>("faces");
        QTest::addColumn<int>("fixedCount");
        QTest::addColumn<int>("freeCount");
        QTest::addColumn<int>("rows");
        QTest::addColumn<QString>("status");
        QTest::newRow("counted right") << "1,3,1" << 1 << 1 << 3 << "固定の数え方は合っています";
        QTest::newRow("fixed miscounted") << "1, 3, 1" << 2 << -1 << 3 << "合いません";
        QTest::newRow("free impossible") << "1,3,1" << -1 << 2 << 3 << "どう選んでもなりません";
        QTest::newRow("a face out of range") << "1,9" << -1 << -1 << 0 << "1 から 6";
        QTest::newRow("nothing pasted") << "" << 1 << 1 << 0 << "記録の目を入れると";
    }
    void replayOfTheRecord() {
        QFETCH(QString, faces);
        QFETCH(int, fixedCount);
        QFETCH(int, freeCount);
        QFETCH(int, rows);
        QFETCH(QString, status);
        TheoryWindow window;
        window.fixedCountBox()->setValue(fixedCount);
        window.freeCountBox()->setValue(freeCount);
        window.facesEdit()->setText(faces);
        QCOMPARE(window.replayTable()->rowCount(), rows);
        QVERIFY2(window.replayStatus()->text().contains(status),
                 qPrintable(window.replayStatus()->text()));
        if (rows == 3) {
            const QStringList last{"3", "1", "1", "0", "1"};
            for (int c = 0; c < 5; ++c)
                QCOMPARE(cell(window.replayTable(), 2, c), last[c]);
        }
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
        // Another number of rolls makes the simulated classes stale.
        window.rollsBox()->setValue(13);
        window.recomputeNow();
        QCOMPARE(window.fixedChart()->simulatedPoints(), 0);
    }

    void savesChartsAndTables() {
        QTemporaryDir dir;
        TheoryWindow window;
        window.facesEdit()->setText(QStringLiteral("2,2"));
        const QString csv = dir.filePath(QStringLiteral("tables.csv"));
        QVERIFY(window.saveTablesAs(csv));
        QFile file(csv);
        QVERIFY(file.open(QIODevice::ReadOnly));
        const QString text = QString::fromUtf8(file.readAll());
        QVERIFY(text.startsWith(QStringLiteral("policy,moves,probability\nfixed,0,")));
        QVERIFY(text.contains(QStringLiteral("\n\npolicy,fixed_more,equal,free_more\n")));
        QVERIFY(
            text.contains(QStringLiteral("\n\nroll,face,fixed,free_least,free_most\n1,2,0,0,0\n")));

        const QString png = dir.filePath(QStringLiteral("charts.png"));
        QVERIFY(window.saveChartsAs(png));
        QVERIFY(!QImage(png).isNull());
        QVERIFY(!window.saveTablesAs(dir.filePath(QStringLiteral("missing/folder.csv"))));
    }

    // Every control a user can reach is named for a screen reader, and every label with a
    // mnemonic leads to its control.
    void controlsAreNamedAndReachable() {
        TheoryWindow window;
        int named = 0;
        for (QWidget* w : window.findChildren<QWidget*>()) {
            const bool control = qobject_cast<QAbstractButton*>(w) ||
                                 qobject_cast<QAbstractSpinBox*>(w) ||
                                 qobject_cast<QLineEdit*>(w) || qobject_cast<QComboBox*>(w) ||
                                 qobject_cast<QTableWidget*>(w) || qobject_cast<QProgressBar*>(w) ||
                                 qobject_cast<DistributionChart*>(w);
            // The line edit inside a spin box or a combo box is named by its owner.
            if (!control || qobject_cast<QAbstractSpinBox*>(w->parentWidget()) ||
                qobject_cast<QComboBox*>(w->parentWidget()))
                continue;
            if (qobject_cast<QAbstractButton*>(w) && qobject_cast<QTableWidget*>(w->parentWidget()))
                continue; // a table's own corner button
            QVERIFY2(!w->accessibleName().isEmpty(), w->metaObject()->className());
            ++named;
        }
        QVERIFY(named >= 12);
        for (QLabel* label : window.findChildren<QLabel*>())
            if (label->text().contains(QLatin1Char('&')))
                QVERIFY2(label->buddy(), qPrintable(label->text()));
    }
};

QTEST_MAIN(TheoryWindowTest)
#include "theory_window_test.moc"
