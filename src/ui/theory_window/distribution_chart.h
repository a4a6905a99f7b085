// SPDX-FileCopyrightText: 2026 The parking-experiment authors
// SPDX-License-Identifier: MIT
#pragma once

#include "ui/companion/companion_view.h"

#include <QWidget>

// One chart of the companion as the companion composed it: the exact distribution as bars,
// its mean, the class's count, the simulated classes and the groups, painted to the widget's
// size. It decides nothing of what it shows.
class DistributionChart final : public QWidget {
    Q_OBJECT

public:
    explicit DistributionChart(QWidget* parent = nullptr);

    void showChart(const companion::ChartView& view);

    // What the chart shows, for tests.
    int barCount() const { return static_cast<int>(view_.bars.size()); }
    double meanShown() const { return view_.mean; }
    int simulatedPoints() const { return static_cast<int>(view_.simulated.size()); }
    int groupDots() const;
    int groupBars() const;

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    companion::ChartView view_;
};
