// SPDX-FileCopyrightText: 2026 The parking-experiment authors
// SPDX-License-Identifier: MIT
#include "ui/theory_window/simulation_panel.h"

#include "ui/common/qt_text.h"
#include "ui/companion/companion.h"
#include "ui/companion/number_text.h"
#include "ui/shared/companion_texts.h"
#include "ui/theory_window/panel_parts.h"

#include <QHBoxLayout>
#include <QLabel>
#include <QProgressBar>
#include <QPushButton>
#include <QVBoxLayout>

namespace texts = companion_texts;

// Lays out the simulation's buttons, progress bar and result line, and redraws them from the view
// the companion supplies. The panel connects no signals itself: the window listens to the public
// buttons, and the outcome of a click comes back through draw. Whether a run is going on is read
// from the view at each draw and not kept here.
SimulationPanel::SimulationPanel(QWidget* parent) : QWidget(parent) {
    const std::string title = texts::simulate(companion::grouped(companion::simulatedClasses));
    simulate = new QPushButton(withKey(title, 'S'), this);
    simulate->setAccessibleName(qtext(title));
    cancel = new QPushButton(withKey(texts::cancel, 'C'), this);
    cancel->setAccessibleName(qtext(texts::cancelName));
    progress = new QProgressBar(this);
    progress->setRange(0, 100);
    progress->setAccessibleName(qtext(texts::progressName));
    progress->setMinimumWidth(60);
    saveCharts = new QPushButton(withKey(texts::saveCharts, 'P') + QStringLiteral("…"), this);
    saveCharts->setAccessibleName(qtext(texts::saveCharts));
    saveTables = new QPushButton(withKey(texts::saveTables, 'V') + QStringLiteral("…"), this);
    saveTables->setAccessibleName(qtext(texts::saveTables));
    status = createResultLabel(this);
    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    auto* actions = new QHBoxLayout;
    actions->addWidget(simulate);
    // The bar alone has a stretch factor, so it takes the width the buttons leave over.
    actions->addWidget(progress, 1);
    actions->addWidget(cancel);
    actions->addSpacing(16);
    actions->addWidget(saveCharts);
    actions->addWidget(saveTables);
    layout->addLayout(actions);
    layout->addWidget(status);
}

void SimulationPanel::draw(const companion::SimulationView& view) {
    // Exactly one of the two buttons is enabled at a time, so a second run cannot be asked for by
    // button while one is running.
    simulate->setEnabled(!view.running);
    cancel->setEnabled(view.running);
    progress->setValue(view.percent);
    progress->setFormat(qtext(view.progressText));
    status->setText(qtext(view.status));
    // Focus moves after the enabling above, because a disabled button cannot take it. With neither
    // value the keyboard focus is left alone, so ordinary progress updates do not pull it away
    // from another field.
    if (view.focus == companion::SimulationView::Focus::Cancel)
        cancel->setFocus();
    else if (view.focus == companion::SimulationView::Focus::Simulate)
        simulate->setFocus();
}
