// SPDX-FileCopyrightText: 2026 The parking-experiment authors
// SPDX-License-Identifier: MIT
#pragma once

#include "ui/companion/companion_view.h"

#include <QGroupBox>
#include <QWidget>

class DistributionChart;
class QLabel;
class QTableWidget;

// The two charts side by side, their legend, and the text under each.
class ChartsPanel final : public QWidget {
    Q_OBJECT

public:
    explicit ChartsPanel(QWidget* parent);
    void draw(const companion::ChartsView& view);

    DistributionChart* fixedChart;
    DistributionChart* freeChart;
    QLabel* legend;
    QLabel* fixedMark;
    QLabel* freeMark;
};

// On the same rolls, which policy needs more moves, for each lane rule.
class ComparisonPanel final : public QGroupBox {
    Q_OBJECT

public:
    explicit ComparisonPanel(QWidget* parent);
    void draw(const companion::ComparisonView& view);

    QTableWidget* table;
};
