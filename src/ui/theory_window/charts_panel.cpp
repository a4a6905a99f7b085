// SPDX-FileCopyrightText: 2026 The parking-experiment authors
// SPDX-License-Identifier: MIT
#include "ui/theory_window/charts_panel.h"

#include "theory/policy.h"
#include "ui/common/qt_text.h"
#include "ui/shared/companion_texts.h"
#include "ui/theory_window/distribution_chart.h"
#include "ui/theory_window/panel_parts.h"

#include <QGridLayout>
#include <QHeaderView>
#include <QLabel>
#include <QTableWidget>
#include <QVBoxLayout>

namespace texts = companion_texts;

namespace {

// The mark of each legend entry in the colour it is drawn in.
QString legendMark(companion::LegendEntry::Shape shape) {
    using Shape = companion::LegendEntry::Shape;
    // Without a default, a compiler that checks enum switches can point at a new shape missing
    // here. A value outside the cases gives an empty string, so its legend entry would show a name
    // with no mark.
    switch (shape) {
    case Shape::Bar:
    case Shape::Square: return QStringLiteral("■");
    case Shape::Line: return QStringLiteral("┃");
    case Shape::Dashes: return QStringLiteral("┇");
    case Shape::Dot: return QStringLiteral("●");
    }
    return {};
}

} // namespace

// Builds the empty layout; every text and figure comes later from draw(). The children belong to
// this widget and go with it, so the public pointers must not be deleted by hand.
ChartsPanel::ChartsPanel(QWidget* parent) : QWidget(parent) {
    setAccessibleName(qtext(texts::chartsName));
    fixedChart = new DistributionChart(this);
    freeChart = new DistributionChart(this);
    legend = new QLabel(this);
    // draw() colours each mark with a span, so the label has to read its text as HTML.
    legend->setTextFormat(Qt::RichText);
    legend->setWordWrap(true);
    legend->setAlignment(Qt::AlignCenter);
    fixedMark = createResultLabel(this);
    freeMark = createResultLabel(this);
    auto* grid = new QGridLayout(this);
    grid->setContentsMargins(0, 0, 0, 0);
    grid->addWidget(fixedChart, 0, 0);
    grid->addWidget(freeChart, 0, 1);
    grid->addWidget(legend, 1, 0, 1, 2);
    grid->addWidget(fixedMark, 2, 0);
    grid->addWidget(freeMark, 2, 1);
    grid->setRowStretch(0, 1); // the charts take the height the texts leave
}

void ChartsPanel::draw(const companion::ChartsView& view) {
    fixedChart->showChart(view.fixed);
    freeChart->showChart(view.free);
    QStringList parts;
    // All three arguments go in at one pass, so a percent sign in a name is not taken for a
    // placeholder. The name is escaped because the label would read "<" as markup.
    for (const companion::LegendEntry& e : view.legend)
        parts << QStringLiteral("<span style=\"color:%1\">%2</span>\u00A0%3")
                     .arg(QLatin1String(e.colour.c_str()), legendMark(e.shape),
                          qtext(e.name).toHtmlEscaped());
    // The no-break space holds a mark to its name, while the wide space between entries leaves a
    // place to wrap.
    legend->setText(parts.join(QStringLiteral("\u3000")));
    legend->setAccessibleName(qtext(view.legendText));
    fixedMark->setText(qtext(view.fixed.mark));
    freeMark->setText(qtext(view.free.mark));
}

ComparisonPanel::ComparisonPanel(QWidget* parent)
    : QGroupBox(qtext(texts::comparisonTitle), parent) {
    table = createTable(this);
    table->setColumnCount(4);
    table->setRowCount(static_cast<int>(theory::laneRules.size()));
    // Exactly as tall as its four rows.
    table->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    // Needs the row count set above, since length() sums the rows present. With a 26-pixel
    // heading, four 24-pixel rows and a 1-pixel frame this is 26 + 96 + 2 = 124.
    table->setFixedHeight(table->horizontalHeader()->sizeHint().height() +
                          table->verticalHeader()->length() + 2 * table->frameWidth());
    auto* layout = new QVBoxLayout(this);
    layout->addWidget(table);
}

void ComparisonPanel::draw(const companion::ComparisonView& view) {
    // Filling sets the row count that chosenRow points into, so it comes before the selection.
    fillTable(table, view.table);
    if (!view.table.rows.empty())
        table->selectRow(view.chosenRow);
}
