// SPDX-FileCopyrightText: 2026 The parking-experiment authors
// SPDX-License-Identifier: MIT
#include "ui/theory_window/distribution_chart.h"

#include "ui/common/form_font.h"
#include "ui/common/qt_text.h"

#include <QPainter>
#include <QPainterPath>

#include <algorithm>

namespace {

// Paints one distribution chart from a view composed elsewhere. showChart() keeps a copy of the
// view and asks for a repaint; paintEvent() then works out the scales from the widget's current
// size, so a resize needs no new view. Painting goes from back to front: grid and labels, bars,
// groups, simulated points, and last the vertical lines, which must stay visible over the rest.
// The counting methods read the same stored view, not the painted picture.
QColor colour(const char* hex) { return QColor(QLatin1String(hex)); }

} // namespace

DistributionChart::DistributionChart(QWidget* parent) : QWidget(parent) {
    // Small enough for two side by side, beside the class's column, on a 1024 × 768 screen.
    setMinimumSize(260, 210);
    setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Expanding);
    // Qt no longer clears the background, so paintEvent() has to cover the whole widget itself.
    setAttribute(Qt::WA_OpaquePaintEvent);
}

void DistributionChart::showChart(const companion::ChartView& view) {
    view_ = view;
    setAccessibleName(qtext(view.name));
    setAccessibleDescription(qtext(view.description));
    update();
}

// A range such as 2 to 5 counts as two squares, one at each end; a settled count such as 3 to 3
// counts as one.
int DistributionChart::groupDots() const {
    int dots = 0;
    for (const companion::GroupMark& g : view_.groups)
        dots += g.least == g.most ? 1 : 2;
    return dots;
}

int DistributionChart::groupBars() const {
    return static_cast<int>(
        std::count_if(view_.groups.begin(), view_.groups.end(),
                      [](const companion::GroupMark& g) { return g.least != g.most; }));
}

void DistributionChart::paintEvent(QPaintEvent*) {
    using companion::Palette;
    QPainter g(this);
    g.setRenderHint(QPainter::Antialiasing);
    g.fillRect(rect(), Qt::white);
    // The white fill is already done, so an empty view leaves a blank chart and the divisions
    // below are not reached.
    if (view_.bars.empty())
        return;
    const QFontMetrics small(formFont(9));
    // The margins hold the texts: percentages and the turned axis name at the left, the title
    // above, the counts and their axis name below.
    const double left = 46, right = width() - 10, top = 30, bottom = height() - 34;
    // Counts start at 0, hence the + 1. In a widget 456 wide with lastMoves 19, a slot is 400 / 20
    // = 20 pixels, and x(0) = 56 is the middle of the first.
    const double slot = (right - left) / (view_.lastMoves + 1);
    auto x = [&](double moves) { return left + (moves + 0.5) * slot; };
    // Pixels grow downwards, so the share is taken off the bottom. At height 264 with view_.top
    // 20, 5 percent lies at 230 - 5 / 20 * 200 = 180.
    auto y = [&](double percent) { return bottom - percent / view_.top * (bottom - top); };

    g.setPen(colour(Palette::text));
    g.setFont(formFont(10, true));
    g.drawText(QRectF(0, 4, width(), 20), Qt::AlignCenter, qtext(view_.title));

    // Grid lines with their percentages, the counts under the axis, and both axes' names.
    g.setFont(formFont(9));
    for (const companion::Tick& t : view_.shareTicks) {
        g.setPen(colour(Palette::grid));
        g.drawLine(QPointF(left, y(t.at)), QPointF(right, y(t.at)));
        // Set back after each grid line; the counts and axis names further down rely on this pen
        // too.
        g.setPen(colour(Palette::text));
        g.drawText(QRectF(0, y(t.at) - 8, left - 5, 16), Qt::AlignRight | Qt::AlignVCenter,
                   qtext(t.label));
    }
    for (const companion::Tick& t : view_.movesTicks)
        g.drawText(QRectF(x(t.at) - 20, bottom + 3, 40, 14), Qt::AlignHCenter | Qt::AlignTop,
                   qtext(t.label));
    g.drawText(QRectF(left, height() - 17, right - left, 16), Qt::AlignCenter,
               qtext(view_.movesAxis));
    // The origin moves to the middle of the vertical axis and turns, so the rectangle's width runs
    // along the axis. restore() must follow before anything else is drawn in widget coordinates.
    g.save();
    g.translate(12, (top + bottom) / 2);
    g.rotate(-90);
    g.drawText(QRectF(-(bottom - top) / 2, -10, bottom - top, 16), Qt::AlignCenter,
               qtext(view_.shareAxis));
    g.restore();

    // The exact distribution
    g.setPen(colour(Palette::barEdge));
    g.setBrush(colour(Palette::bar));
    // Stops at whichever ends first, the axis or the bars, so neither a short list nor a long one
    // is overrun.
    for (int m = 0; m <= view_.lastMoves && m < static_cast<int>(view_.bars.size()); ++m) {
        const double h = bottom - y(view_.bars[static_cast<std::size_t>(m)]);
        if (h > 0)
            g.drawRect(QRectF(x(m) - slot * 0.45, bottom - h, slot * 0.9, h));
    }
    // Drawn after the bars so that their lower edges do not cover it.
    g.setPen(colour(Palette::axis));
    g.drawLine(QPointF(left, bottom), QPointF(right, bottom));

    // The groups: a square at each count, a bar over a range that a record leaves open.
    const double r = std::clamp(slot * 0.3, 2.5, 4.5);
    for (const companion::GroupMark& mark : view_.groups) {
        const double level = y(mark.height);
        if (mark.most != mark.least) {
            g.setPen(QPen(colour(Palette::group), 3));
            g.drawLine(QPointF(x(mark.least), level), QPointF(x(mark.most), level));
        }
        g.setPen(Qt::white);
        g.setBrush(colour(Palette::group));
        // When both ends are equal the same square is painted twice in one place and looks like
        // one, as groupDots() counts it.
        for (int at : {mark.least, mark.most})
            g.drawRect(QRectF(x(at) - r, level - r, 2 * r, 2 * r));
    }

    // The simulated classes
    g.setPen(colour(Palette::simulatedEdge));
    g.setBrush(colour(Palette::simulated));
    // A share above the scale is held at the top edge: 23 percent on a scale to 20 is drawn at 20.
    for (const companion::Point& p : view_.simulated)
        g.drawEllipse(QPointF(x(p.moves), y(std::min(p.percent, view_.top))), 3.5, 3.5);

    // Takes a double because a mean may fall between two counts; x() places it in proportion.
    auto vertical = [&](double at, const char* hex, Qt::PenStyle style) {
        g.setPen(QPen(colour(hex), 2, style));
        g.drawLine(QPointF(x(at), top), QPointF(x(at), bottom));
    };
    vertical(view_.mean, Palette::mean, Qt::SolidLine);
    if (view_.classCount)
        vertical(*view_.classCount, Palette::classCount, Qt::DashLine);
    // Either mean may be absent. When both are present and equal, the two dotted lines fall on
    // each other.
    for (const std::optional<double>& mean : {view_.groupMeanLeast, view_.groupMeanMost})
        if (mean)
            vertical(*mean, Palette::group, Qt::DotLine);
}
