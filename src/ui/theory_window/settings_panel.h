// SPDX-FileCopyrightText: 2026 The parking-experiment authors
// SPDX-License-Identifier: MIT
#pragma once

#include "ui/companion/companion_view.h"

#include <QGroupBox>
#include <QWidget>

class LaneRuleBox;
class QLabel;
class QSpinBox;

// The row of settings: the number of rolls and the lane rule, and what is being worked out.
class SettingsPanel final : public QWidget {
    Q_OBJECT

public:
    explicit SettingsPanel(QWidget* parent);
    void draw(const companion::SettingsView& view);

    QSpinBox* rolls;
    LaneRuleBox* laneRule;
    QLabel* status;
};

// The class's own two counts. A box can stand empty: its lowest value reads "－".
class CountsPanel final : public QGroupBox {
    Q_OBJECT

public:
    explicit CountsPanel(QWidget* parent);
    void draw(const companion::SettingsView& view);
    void drawEntries(const companion::EntriesView& view);

    QSpinBox* fixedCount;
    QSpinBox* freeCount;
};

// What a count box holds, as the companion reads counts: empty when none is entered.
std::string countText(int boxValue);
