// SPDX-FileCopyrightText: 2026 The parking-experiment authors
// SPDX-License-Identifier: MIT
#pragma once

#include "ui/companion/companion_view.h"

#include <QWidget>

class QLabel;
class QProgressBar;
class QPushButton;

// The simulation of many classes, its progress and result, and the buttons that save.
class SimulationPanel final : public QWidget {
    Q_OBJECT

public:
    explicit SimulationPanel(QWidget* parent);
    void draw(const companion::SimulationView& view);

    QPushButton* simulate;
    QProgressBar* progress;
    QPushButton* cancel;
    QPushButton* saveCharts;
    QPushButton* saveTables;
    QLabel* status;
};
