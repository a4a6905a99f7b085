// SPDX-FileCopyrightText: 2026 The parking-experiment authors
// SPDX-License-Identifier: MIT
#include "ui/common/scaled_window.h"

#include "ui/common/screen_placement.h"

#include <QCloseEvent>
#include <QGraphicsProxyWidget>
#include <QPainter>

#include <cmath>

namespace {

// Shows a widget enlarged or reduced by embedding it in a graphics scene and viewing that scene
// through a scaling transform, with the window's size and position rounded to whole scaled pixels.
int scaled(int pixels, double scale) { return static_cast<int>(std::lround(pixels * scale)); }

} // namespace

ScaledWindow::ScaledWindow(QWidget& content, const QRect& wanted, double scale,
                           const QMargins& frame)
    : content_(content), proxy_(scene_.addWidget(&content)) {
    proxy_->setPos(0, 0);
    setScene(&scene_);
    setTransform(QTransform::fromScale(scale, scale));
    setFrameShape(QFrame::NoFrame);
    setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    setAlignment(Qt::AlignLeft | Qt::AlignTop);
    setRenderHints(QPainter::Antialiasing | QPainter::TextAntialiasing |
                   QPainter::SmoothPixmapTransform);
    // The scene keeps the unscaled size, because the view's transform already applies the scale.
    setSceneRect(0, 0, wanted.width(), wanted.height());
    setWindowTitle(content.windowTitle());
    setWindowIcon(content.windowIcon());
    const QRect place(scaled(wanted.x(), scale), scaled(wanted.y(), scale),
                      scaled(wanted.width(), scale), scaled(wanted.height(), scale));
    setFixedSize(place.size());
    placeOnScreen(*this, place, frame);
}

// A proxy deletes its embedded widget when it is destroyed; the content is only borrowed by
// reference, so it is released first.
ScaledWindow::~ScaledWindow() { proxy_->setWidget(nullptr); }

void ScaledWindow::showAsStartupWindow() {
    show();
    keepOnScreen(*this);
    activateWindow();
}

// The content decides: if it refuses to close, this window stays open too.
void ScaledWindow::closeEvent(QCloseEvent* event) { event->setAccepted(content_.close()); }
