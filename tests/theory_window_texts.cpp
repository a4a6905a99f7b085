// SPDX-FileCopyrightText: 2026 The parking-experiment authors
// SPDX-License-Identifier: MIT

// What the companion's window tells a screen reader for one class, as JSON, so that the page's
// test can hold the page's accessible texts against the window's for the same input.
// usage: theory_window_texts ROLLS FACES FIXED FREE GROUPS   (then simulates 10,000 classes)
#include "ui/theory_window/charts_panel.h"
#include "ui/theory_window/distribution_chart.h"
#include "ui/theory_window/lane_rule_box.h"
#include "ui/theory_window/theory_window.h"

#include <QAccessible>
#include <QApplication>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QProgressBar>
#include <QPushButton>
#include <QSpinBox>
#include <QTableWidget>
#include <QTest>

#include <cstdio>

namespace {

// Asks Qt's accessibility layer rather than the widget's own property, so the answer includes what
// Qt supplies itself, such as a button's caption when no accessible name was set.
QString spoken(QWidget* widget, QAccessible::Text which) {
    return QAccessible::queryAccessibleInterface(widget)->text(which);
}

// The body cells row by row, without the headers. A cell with no item becomes an empty string, so
// each row keeps columnCount entries and the columns stay aligned.
QJsonArray cells(QTableWidget* table) {
    QJsonArray rows;
    for (int r = 0; r < table->rowCount(); ++r) {
        QJsonArray row;
        for (int c = 0; c < table->columnCount(); ++c)
            row.append(table->item(r, c) ? table->item(r, c)->text() : QString());
        rows.append(row);
    }
    return rows;
}

} // namespace

// Exits with 2 on a wrong argument count, 1 when the simulation outlasts the wait, and 0 once the
// JSON is printed. Only the JSON goes to stdout.
int main(int argc, char* argv[]) {
    QApplication application(argc, argv);
    // The program name counts too, so five arguments make 6. QApplication has already removed the
    // options Qt knows, such as -platform with its value.
    if (argc != 6) {
        std::fprintf(stderr, "usage: theory_window_texts ROLLS FACES FIXED FREE GROUPS\n");
        return 2;
    }
    prepareCompanionApplication(application);
    TheoryWindow window;
    // toInt gives 0 for text that is no number, and a spin box then clamps the value to its range.
    window.rollsBox()->setValue(QString::fromLocal8Bit(argv[1]).toInt());
    window.recomputeNow();
    window.facesEdit()->setText(QString::fromUtf8(argv[2]));
    window.fixedCountBox()->setValue(QString::fromUtf8(argv[3]).toInt());
    window.freeCountBox()->setValue(QString::fromUtf8(argv[4]).toInt());
    window.groupsEdit()->setPlainText(QString::fromUtf8(argv[5]));
    window.simulateButton()->click();
    // qWaitFor keeps processing events for up to 60 seconds. It tests the condition first, so the
    // click must have disabled the button before returning, or the wait would end at once.
    if (!QTest::qWaitFor([&] { return window.simulateButton()->isEnabled(); }, 60000))
        return 1;
    const auto* legend = window.findChild<ChartsPanel*>()->legend;
    // Read only after the wait, so the statuses and tables are those left by the run. QJsonObject
    // sorts its keys, so the output order is not the order written here.
    QJsonObject texts{
        {"fixedChartName", spoken(window.fixedChart(), QAccessible::Name)},
        {"fixedChartDescription", spoken(window.fixedChart(), QAccessible::Description)},
        {"freeChartName", spoken(window.freeChart(), QAccessible::Name)},
        {"freeChartDescription", spoken(window.freeChart(), QAccessible::Description)},
        {"fixedMark", spoken(window.fixedMark(), QAccessible::Name)},
        {"freeMark", spoken(window.freeMark(), QAccessible::Name)},
        {"legend", legend->accessibleName()},
        {"replayStatus", spoken(window.replayStatus(), QAccessible::Name)},
        {"groupsStatus", spoken(window.groupsStatus(), QAccessible::Name)},
        {"simulationStatus", spoken(window.simulationStatus(), QAccessible::Name)},
        {"laneRuleName", spoken(window.laneRuleBox(), QAccessible::Name)},
        {"fixedCountName", spoken(window.fixedCountBox(), QAccessible::Name)},
        {"freeCountName", spoken(window.freeCountBox(), QAccessible::Name)},
        {"facesName", spoken(window.facesEdit(), QAccessible::Name)},
        {"groupsName", spoken(window.groupsEdit(), QAccessible::Name)},
        {"simulateName", spoken(window.simulateButton(), QAccessible::Name)},
        {"cancelName", spoken(window.cancelButton(), QAccessible::Name)},
        {"progressName", spoken(window.progressBar(), QAccessible::Name)},
        {"comparison", cells(window.comparisonTable())},
        {"replay", cells(window.replayTable())},
    };
    // The temporary byte array lives until the end of this statement, which keeps constData valid
    // for fputs. toJson writes UTF-8.
    std::fputs(QJsonDocument(texts).toJson().constData(), stdout);
    return 0;
}
