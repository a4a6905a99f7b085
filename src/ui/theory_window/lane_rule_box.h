// SPDX-FileCopyrightText: 2026 The parking-experiment authors
// SPDX-License-Identifier: MIT
#pragma once

#include <QComboBox>

#include <string>
#include <vector>

// The choice of lane rule, one item for each rule the companion offers. On Linux a
// combo box reports its current item as its accessible name, so a screen reader would say
// "左の列から" where it should say what is being chosen; this box keeps its own name and
// reports the rule as its value.
class LaneRuleBox final : public QComboBox {
    Q_OBJECT

public:
    explicit LaneRuleBox(QWidget* parent = nullptr);

    // The rules in the companion's order, `chosen` the one shown.
    void showRules(const std::vector<std::string>& titles, int chosen);
};
