// SPDX-FileCopyrightText: 2026 The parking-experiment authors
// SPDX-License-Identifier: MIT
#include "ui/theory_window/distribution_chart.h"

#include "ui/common/form_font.h"

#include <QBarSeries>
#include <QBarSet>
#include <QChart>
#include <QLineSeries>
#include <QScatterSeries>
#include <QValueAxis>

#include <algorithm>
#include <cmath>

namespace {

// Counts rarer than this are left off the axis; the tables still show them.
constexpr double visibleChance = 1e-4;

// The constructor and legendText both take their colours from here, so a legend entry matches the
// series it names.
const QColor barColour(0x6F, 0x9F, 0xD8);
const QColor meanColour(0xC0, 0x30, 0x30);
const QColor classColour(0x20, 0x80, 0x30);
const QColor simulatedColour(0xF0, 0x90, 0x20);
const QColor groupColour(0x70, 0x30, 0x90);

} // namespace

// Builds rich text: each entry is a coloured mark, a no-break space that holds mark and name on
// one line, and the name. The first two entries do not depend on the flags.
QString legendText(bool classCount, bool simulated, bool groups) {
    struct Entry {
        bool shown;
        const QColor& colour;
        const char* mark;
        const char* name;
    };
    const Entry entries[] = {{true, barColour, "■", "理論の確率"},
                             {true, meanColour, "┃", "平均"},
                             {classCount, classColour, "┇", "クラスの回数"},
                             {simulated, simulatedColour, "●", "シミュレーション"},
                             {groups, groupColour, "■", "グループ"}};
    QStringList parts;
    for (const Entry& e : entries)
        if (e.shown)
            parts << QStringLiteral("<span style=\"color:%1\">%2</span>\u00A0%3")
                         .arg(e.colour.name(), QString::fromUtf8(e.mark),
                              QString::fromUtf8(e.name));
    return parts.join(QStringLiteral("\u3000"));
}

// The probability is a fraction: 3 moves and 0.1234 read as 3 and 12.34. The last percent sign has
// no digit after it, so arg() leaves it as text.
QString atMostText(int moves, double probability) {
    return QStringLiteral("%1 回以下のクラスは %2 %")
        .arg(moves)
        .arg(100.0 * probability, 0, 'f', 2);
}

// Takes the larger reach and height of the two distributions, so that two charts given this scale
// can be compared by eye.
DistributionChart::Scale sharedScale(const theory::Distribution& a, const theory::Distribution& b) {
    DistributionChart::Scale scale;
    for (const theory::Distribution* d : {&a, &b}) {
        for (std::size_t m = 0; m < d->probability.size(); ++m) {
            if (d->probability[m] >= visibleChance)
                scale.lastMoves = std::max(scale.lastMoves, static_cast<int>(m));
            scale.highestPercent = std::max(scale.highestPercent, 100.0 * d->probability[m]);
        }
    }
    // Leaves one free place after the last visible count, and shows at least up to 5: 16 gives 17,
    // while 2 gives 5.
    scale.lastMoves = std::max(scale.lastMoves + 1, 5);
    // Headroom above the highest bar: 20 percent becomes 23.
    scale.highestPercent *= 1.15;
    return scale;
}

// The chart is handed over at construction: setChart() would release the view's own first
// chart without deleting it.
DistributionChart::DistributionChart(QWidget* parent) : QChartView(new QChart, parent) {
    QChart* chart = this->chart();
    chart->setFont(formFont(9));
    chart->setTitleFont(formFont(10, true));
    // One legend under both charts says what the colours mean (legendText): beside two
    // charts on a small screen the chart's own would cut its names short.
    chart->legend()->hide();
    chart->setAnimationOptions(QChart::NoAnimation);
    chart->setMargins(QMargins(4, 4, 4, 4));

    // The series takes ownership of the bar set, and the chart of each series and axis added to
    // it; the members are plain pointers kept for later updates.
    auto* barSeries = new QBarSeries;
    bars_ = new QBarSet(QStringLiteral("理論"));
    bars_->setColor(barColour);
    bars_->setBorderColor(QColor(0x3A, 0x6E, 0xA5));
    barSeries->append(bars_);
    barSeries->setBarWidth(0.9);
    chart->addSeries(barSeries);

    meanLine_ = new QLineSeries;
    meanLine_->setPen(QPen(meanColour, 2));
    chart->addSeries(meanLine_);

    classLine_ = new QLineSeries;
    classLine_->setPen(QPen(classColour, 2, Qt::DashLine));
    chart->addSeries(classLine_);

    simulated_ = new QScatterSeries;
    simulated_->setName(QStringLiteral("シミュレーション"));
    simulated_->setMarkerSize(7);
    simulated_->setColor(simulatedColour);
    simulated_->setBorderColor(QColor(0x80, 0x40, 0x00));
    chart->addSeries(simulated_);

    groups_ = new QScatterSeries;
    groups_->setName(QStringLiteral("グループ"));
    groups_->setMarkerShape(QScatterSeries::MarkerShapeRectangle);
    groups_->setMarkerSize(8);
    groups_->setColor(groupColour);
    groups_->setBorderColor(Qt::white);
    chart->addSeries(groups_);

    xAxis_ = new QValueAxis;
    xAxis_->setTitleText(QStringLiteral("どかし回数"));
    xAxis_->setLabelFormat(QStringLiteral("%d"));
    yAxis_ = new QValueAxis;
    yAxis_->setTitleText(QStringLiteral("クラスの割合（%）"));
    yAxis_->setLabelFormat(QStringLiteral("%g"));
    for (QValueAxis* axis : {xAxis_, yAxis_}) {
        axis->setLabelsFont(formFont(9));
        axis->setTitleFont(formFont(9));
    }
    chart->addAxis(xAxis_, Qt::AlignBottom);
    chart->addAxis(yAxis_, Qt::AlignLeft);
    // Runs after the last addSeries, so every series made here follows the ranges set in
    // showDistribution. The bars that showGroups adds later must be attached there.
    for (QAbstractSeries* series : chart->series()) {
        series->attachAxis(xAxis_);
        series->attachAxis(yAxis_);
    }
    setRenderHint(QPainter::Antialiasing);
    // Small enough for two side by side, beside the class's column, on a 1024 × 768 screen.
    setMinimumSize(260, 210);
    classLine_->setVisible(false);
    simulated_->setVisible(false);
    groups_->setVisible(false);
}

// Sets top_, the axis height that markClassCount and showGroups draw with, so it has to run before
// them. It redraws only the mean line itself: after a change of scale the other two must be called
// again to fit the new height.
void DistributionChart::showDistribution(const QString& title,
                                         const theory::Distribution& distribution, Scale scale) {
    distribution_ = distribution;
    mean_ = distribution.mean();
    top_ = scale.highestPercent;
    QList<qreal> values;
    for (double p : distribution.probability)
        values.append(100.0 * p);
    // The set is emptied and refilled rather than replaced, so bars_ stays valid and keeps its
    // colours.
    bars_->remove(0, bars_->count());
    bars_->append(values);
    // Bars are centred on their counts, so half a unit at each end keeps the first and the last
    // bar whole. The ticks are anchored at 0 because the range starts at -0.5; labels then fall on
    // 0, 5, 10.
    xAxis_->setRange(-0.5, scale.lastMoves + 0.5);
    xAxis_->setTickType(QValueAxis::TicksDynamic);
    xAxis_->setTickAnchor(0);
    xAxis_->setTickInterval(scale.lastMoves > 60 ? 10 : 5);
    // Gridlines every 1, 2, 5, 10 … percent, at most six of them.
    double step = 1.0;
    // The first step that fits wins. For 23, steps 1 and 2 would give 23 and 11.5 parts, while 5
    // gives 4.6. Even 115, a certain count with its headroom, fits with 20 (5.75).
    for (double candidate : {1.0, 2.0, 5.0, 10.0, 20.0, 25.0})
        if (top_ / candidate <= 6.0) {
            step = candidate;
            break;
        }
    // Rounded up to a whole step, so the top edge is a gridline: 23 with step 5 becomes 25. This
    // must come before drawVertical, which draws up to top_.
    top_ = std::ceil(top_ / step) * step;
    yAxis_->setRange(0, top_);
    yAxis_->setTickType(QValueAxis::TicksDynamic);
    yAxis_->setTickAnchor(0);
    yAxis_->setTickInterval(step);
    chart()->setTitle(title);
    meanLine_->setName(QStringLiteral("平均"));
    drawVertical(meanLine_, mean_);
}

void DistributionChart::markClassCount(int moves) {
    // A count of 0 is a real result and gets its line; a negative one hides it.
    classLine_->setVisible(moves >= 0);
    if (moves < 0)
        return;
    classLine_->setName(QStringLiteral("クラス %1 回").arg(moves));
    drawVertical(classLine_, moves);
}

// The index is the number of moves and the entry how many experiments ended with it: 50 of 1000
// become 5 percent, the unit of the bars. A count that never came up gets no dot rather than one
// on the axis. `experiments` must not be 0 if any entry is above 0.
void DistributionChart::showSimulated(const std::vector<std::int64_t>& histogram,
                                      std::int64_t experiments) {
    QList<QPointF> points;
    for (std::size_t m = 0; m < histogram.size(); ++m)
        if (histogram[m] > 0)
            points.append({static_cast<qreal>(m), 100.0 * static_cast<double>(histogram[m]) /
                                                      static_cast<double>(experiments)});
    simulated_->replace(points);
    simulated_->setName(QStringLiteral("シミュレーション"));
    simulated_->setVisible(true);
}

void DistributionChart::clearSimulated() {
    simulated_->clear();
    simulated_->setVisible(false);
}

// Gives each span the lowest level above all earlier spans that share a count with it, in the
// order of the input. `height` holds the next free level over each count. The spans 3–3, 3–5, 5–5
// and 4–4 get the levels 0, 1, 2 and 2. Each span needs 0 <= least <= most, or the iterators leave
// the vector.
std::vector<int> stackLevels(const std::vector<DistributionChart::GroupSpan>& groups) {
    std::vector<int> levels, height;
    for (const DistributionChart::GroupSpan& g : groups) {
        if (height.size() <= static_cast<std::size_t>(g.most))
            height.resize(static_cast<std::size_t>(g.most) + 1, 0);
        // Taken only after the resize, which may move the elements and invalidate iterators.
        const auto first = height.begin() + g.least, last = height.begin() + g.most + 1;
        const int level = *std::max_element(first, last);
        // The whole width is raised, also where there was a gap below, so no later span is drawn
        // across this one.
        std::fill(first, last, level + 1);
        levels.push_back(level);
    }
    return levels;
}

void DistributionChart::showGroups(const std::vector<GroupSpan>& groups) {
    for (QLineSeries* bar : groupBars_) {
        // removeSeries hands ownership back to the caller, so the bar must be deleted here.
        chart()->removeSeries(bar);
        delete bar;
    }
    groupBars_.clear();
    // Twenty dots fill the height of the chart.
    const double step = top_ / 20.0;
    const std::vector<int> levels = stackLevels(groups);
    QList<QPointF> dots;
    for (std::size_t i = 0; i < groups.size(); ++i) {
        // The half puts a dot in the middle of its level: with top_ at 25 a step is 1.25, and
        // levels 0 and 1 lie at 0.625 and 1.875.
        const double y = (levels[i] + 0.5) * step;
        dots.append({static_cast<qreal>(groups[i].least), y});
        // A group with a single possible count is one dot; a wider span gets a dot at each end and
        // a bar between them.
        if (groups[i].most == groups[i].least)
            continue;
        dots.append({static_cast<qreal>(groups[i].most), y});
        auto* bar = new QLineSeries;
        bar->setPen(QPen(groups_->color(), 3));
        bar->append(QList<QPointF>{{static_cast<qreal>(groups[i].least), y},
                                   {static_cast<qreal>(groups[i].most), y}});
        chart()->addSeries(bar);
        bar->attachAxis(xAxis_);
        bar->attachAxis(yAxis_);
        groupBars_.push_back(bar);
    }
    groups_->replace(dots);
    groups_->setVisible(!groups.empty());
}

// Counts dots, not groups: a span with two ends adds 2. Hidden dots count as none.
int DistributionChart::groupDots() const {
    return groups_->isVisible() ? static_cast<int>(groups_->count()) : 0;
}

int DistributionChart::barCount() const { return bars_->count(); }

int DistributionChart::simulatedPoints() const {
    return simulated_->isVisible() ? static_cast<int>(simulated_->count()) : 0;
}

// Reaches from the axis to top_ as it is now; a later change of top_ does not move a line already
// drawn.
void DistributionChart::drawVertical(QLineSeries* series, double x) {
    series->replace(QList<QPointF>{{x, 0.0}, {x, top_}});
}
