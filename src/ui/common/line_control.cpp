// SPDX-FileCopyrightText: 2026 The parking-experiment authors
//
// SPDX-License-Identifier: MIT

#include "ui/common/line_control.h"

#include <QPainter>

#include <algorithm>
#include <cassert>

LineControl::LineControl(QPoint from, QPoint to, Style style, QWidget* parent)
    : QWidget(parent), style_(style), horizontal_(from.y() == to.y()) {
    assert(from.x() == to.x() || from.y() == to.y());
    const int width = style == Style::Thick5 ? 5 : 1;
    const int half = width / 2;
    // A thick line is centred on its path and, like a pen with square ends, reaches half its
    // width past both ends, so the walls of a lot meet at closed corners.
    const int lo = (horizontal_ ? std::min(from.x(), to.x()) : std::min(from.y(), to.y())) - half;
    const int length = (horizontal_ ? std::abs(to.x() - from.x()) : std::abs(to.y() - from.y())) +
                       (width > 1 ? 2 * half + 1 : 0);
    if (horizontal_)
        setGeometry(lo, from.y() - half, length, width);
    else
        setGeometry(from.x() - half, lo, width, length);
    setAttribute(Qt::WA_TransparentForMouseEvents);
    setFocusPolicy(Qt::NoFocus);
}

void LineControl::paintEvent(QPaintEvent*) {
    QPainter painter(this);
    const QColor ink = palette().color(QPalette::WindowText);
    if (style_ != Style::Dotted) {
        painter.fillRect(rect(), ink);
        return;
    }
    const int length = horizontal_ ? width() : height();
    for (int i = 0; i < length; i += 2)
        painter.fillRect(horizontal_ ? QRect(i, 0, 1, 1) : QRect(0, i, 1, 1), ink);
}
