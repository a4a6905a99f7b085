// SPDX-FileCopyrightText: 2026 The parking-experiment authors
// SPDX-License-Identifier: MIT
#pragma once

#include "theory/exact.h"

#include <QChartView>

#include <cstdint>
#include <vector>

class QBarSet;
class QLineSeries;
class QScatterSeries;
class QValueAxis;

// One policy's exact distribution of moves as bars, with its mean, the class's own count
// and a simulated histogram drawn over it. Both charts of the window share one scale.
class DistributionChart final : public QChartView {
    Q_OBJECT

public:
    explicit DistributionChart(QWidget* parent = nullptr);

    struct Scale {
        int lastMoves = 0;         // the x axis runs to here
        double highestPercent = 1; // and the y axis to here
    };
    void showDistribution(const QString& title, const theory::Distribution& distribution,
                          Scale scale);
    // -1: no count entered.
    void markClassCount(int moves);
    void showSimulated(const std::vector<std::int64_t>& histogram, std::int64_t experiments);
    void clearSimulated();

    // The class's groups, one dot each at its count, stacked where counts meet; a group whose
    // count is known only as a range (from its record) is a bar from the least to the most.
    struct GroupSpan {
        int least = 0;
        int most = 0;
    };
    void showGroups(const std::vector<GroupSpan>& groups);

    // What the chart shows, for the labels beside it and for tests.
    int barCount() const;
    double meanShown() const { return mean_; }
    int simulatedPoints() const;
    int groupDots() const;
    int groupBars() const { return static_cast<int>(groupBars_.size()); }

private:
    void drawVertical(QLineSeries* series, double x);

    QBarSet* bars_;
    QLineSeries* meanLine_;
    QLineSeries* classLine_;
    QScatterSeries* simulated_;
    QScatterSeries* groups_;
    std::vector<QLineSeries*> groupBars_;
    QValueAxis* xAxis_;
    QValueAxis* yAxis_;
    theory::Distribution distribution_;
    double mean_ = 0.0;
    double top_ = 1.0;
};

// The height of each group in its stack, from 0: a group sits above every earlier one whose
// span shares a count with its own.
std::vector<int> stackLevels(const std::vector<DistributionChart::GroupSpan>& groups);

// The legend of both charts, as rich text: the colour of each thing drawn and its name, for
// what is drawn.
QString legendText(bool classCount, bool simulated, bool groups);

// "16 回以下のクラスは 60.18 %": the share of classes that count `moves` or fewer.
QString atMostText(int moves, double probability);

// The scale that fits both distributions: counts up to the last one with a visible chance,
// and the highest bar (or simulated point) of either.
DistributionChart::Scale sharedScale(const theory::Distribution& a, const theory::Distribution& b);
