// SPDX-FileCopyrightText: 2026 The parking-experiment authors
//
// SPDX-License-Identifier: MIT

#include "ui/main_window/picture_control.h"

#include <QMouseEvent>
#include <QPainter>
#include <QPixmap>

PictureControl::PictureControl(const QImage& picture, QWidget* parent)
    : QLabel(parent), picture_(picture) {
    setPixmap(QPixmap::fromImage(picture)); // for the graphic role and the size hint only
    setFocusPolicy(Qt::NoFocus);
}

void PictureControl::paintEvent(QPaintEvent*) {
    QPainter painter(this);
    painter.setRenderHint(QPainter::SmoothPixmapTransform, false);
    painter.drawImage(QRect(QPoint(0, 0), picture_.size()), picture_);
}

void PictureControl::mousePressEvent(QMouseEvent* event) {
    pressed_ = event->button() == Qt::LeftButton;
    event->accept();
}

void PictureControl::mouseReleaseEvent(QMouseEvent* event) {
    // A click is a press and a release of the left button over the picture.
    const bool click = pressed_ && event->button() == Qt::LeftButton &&
                       rect().contains(event->position().toPoint());
    pressed_ = false;
    event->accept();
    if (click)
        emit clicked();
}
