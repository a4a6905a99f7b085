// SPDX-FileCopyrightText: 2026 The parking-experiment authors
//
// SPDX-License-Identifier: MIT

#include "ui/main_window/label_control.h"

#include <QPaintEvent>
#include <QPainter>

#include <algorithm>

QFont LabelControl::fittingFont(const QString& caption, int width) const {
    QFont face = font();
    // The ink counts, not the advance: a bold face's last glyph may end inside its advance.
    auto inkWidth = [&caption](const QFont& f) {
        const QFontMetrics m(f);
        const QRect ink = m.tightBoundingRect(caption);
        return std::max(ink.right() + 1, m.horizontalAdvance(caption)) - std::min(ink.left(), 0);
    };
    int pixels = face.pixelSize();
    if (pixels <= 0 || inkWidth(face) <= width)
        return face;
    // Scaled by the ratio, then down a pixel at a time, since glyph widths do not scale
    // exactly with the size.
    pixels = std::max(1, pixels * width / inkWidth(face));
    face.setPixelSize(pixels);
    while (pixels > 1 && inkWidth(face) > width)
        face.setPixelSize(--pixels);
    return face;
}

void LabelControl::paintEvent(QPaintEvent* event) {
    QPainter painter(this);
    painter.fillRect(event->rect(), palette().color(QPalette::Window));
    const QColor colour = palette().color(QPalette::WindowText);
    if (frameWidth() > 0) {
        // A thin single border on the label's edge, whole pixels at any device pixel ratio
        // (the toolkit's own frame lands half a pixel inside at a ratio of 2).
        const QRect r = rect();
        painter.fillRect(QRect(r.left(), r.top(), r.width(), 1), colour);
        painter.fillRect(QRect(r.left(), r.bottom(), r.width(), 1), colour);
        painter.fillRect(QRect(r.left(), r.top(), 1, r.height()), colour);
        painter.fillRect(QRect(r.right(), r.top(), 1, r.height()), colour);
    }
    const QString caption = text();
    if (caption.isEmpty())
        return;

    // The caption's line starts at the top of the label, as in the definition. Where a glyph
    // reaches past the face's ascent or descent (IPAPGothic's bold katakana do, and a fallback
    // face with a tall ascent puts the line far down) the line moves just enough to keep every
    // glyph inside the border.
    const QRect area = contentsRect();
    // A caption wider than the label (a counter of four or five digits) is drawn smaller, so
    // that it shows whole.
    const QFont face = fittingFont(caption, area.width());
    painter.setFont(face);
    const QFontMetrics metrics(face);
    const QRect ink = metrics.tightBoundingRect(caption);
    int baseline = area.top() + metrics.ascent();
    baseline = std::min(baseline, area.bottom() - ink.bottom());
    baseline = std::max(baseline, area.top() - ink.top());
    const int advance = metrics.horizontalAdvance(caption);
    const int left =
        (alignment() & Qt::AlignHCenter) ? area.left() + (area.width() - advance) / 2 : area.left();
    painter.setPen(colour);
    painter.drawText(QPoint(left, baseline), caption);
}
