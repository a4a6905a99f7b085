// SPDX-FileCopyrightText: 2026 The parking-experiment authors
// SPDX-License-Identifier: MIT
#include "ui/help_window/picture_box.h"

#include "ui/common/form_font.h"
#include "ui/help_window/picture_box_accessible.h"
#include "ui/shared/form2_definition.h"
#include "ui/shared/texts.h"

#include <QFontMetrics>
#include <QFontMetricsF>
#include <QPainter>

#include <algorithm>
#include <cmath>

PictureBox::PictureBox(QWidget* parent) : QWidget(parent) {
    // The font is set here because lineHeight, extentOf and paintEvent all measure with the
    // widget's current font. Changing it later would make an earlier extentOf result stale.
    setFont(formFont(form2Window().picture1Points));
    QPalette pal = palette();
    pal.setColor(QPalette::Window, QColor::fromRgb(form2Window().picture1Back));
    setPalette(pal);
    setAutoFillBackground(true);
    setFocusPolicy(Qt::StrongFocus);
    setAccessibleName(QString::fromUtf8(ui_texts::helpBodyName.data(),
                                        static_cast<qsizetype>(ui_texts::helpBodyName.size())));
    usePictureBoxTextInterface();
}

int PictureBox::lineHeight() const { return QFontMetrics(font(), this).height(); }

// The position follows from the number of lines alone: after three prints at a line height of 20
// it is (0, 60), and after a clear it is (0, 0).
QPoint PictureBox::printPosition() const {
    return {0, static_cast<int>(printed_.size()) * lineHeight()};
}

// The result is the furthest right and bottom edge over all lines, rounded up so that a fraction
// of a pixel is not cut off. Two lines at a height of 20 need at least 40 down; an empty list
// gives 0 by 0.
QSize PictureBox::extentOf(const QStringList& lines) const {
    const QFontMetricsF metrics(font(), this);
    // This is the whole-pixel ascent that paintEvent uses, so the measured baselines match the
    // drawn ones.
    const qreal ascent = QFontMetrics(font(), this).ascent();
    qreal right = 0;
    qreal bottom = 0;
    for (qsizetype i = 0; i < lines.size(); ++i) {
        const qreal top = static_cast<qreal>(i * lineHeight());
        // Ink may reach past the advance (italic overhang) or below the line's own height.
        right = std::max(
            {right, metrics.horizontalAdvance(lines[i]), metrics.boundingRect(lines[i]).right()});
        bottom = std::max(
            {bottom, top + lineHeight(), top + ascent + metrics.boundingRect(lines[i]).bottom()});
    }
    return {static_cast<int>(std::ceil(right)), static_cast<int>(std::ceil(bottom))};
}

void PictureBox::clear() {
    printed_.clear();
    printed();
}

void PictureBox::print(const QString& line) {
    printed_.append(line);
    printed();
}

// Shared end of clear and print. The update only schedules a paint, so a run of prints can end in
// a single repaint.
void PictureBox::printed() {
    setAccessibleDescription(printed_.join(QLatin1Char('\n')));
    update();
}

void PictureBox::paintEvent(QPaintEvent*) {
    // The widget fills its own white background; only the lines are drawn here.
    QPainter painter(this);
    painter.setPen(Qt::black);
    // drawText takes the baseline, not the top of the line, so the ascent is added to each line's
    // top.
    const int ascent = QFontMetrics(font(), this).ascent();
    for (qsizetype i = 0; i < printed_.size(); ++i)
        painter.drawText(QPoint(0, static_cast<int>(i) * lineHeight() + ascent), printed_[i]);
}
