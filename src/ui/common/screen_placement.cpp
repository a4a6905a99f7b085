// SPDX-FileCopyrightText: 2026 The parking-experiment authors
// SPDX-License-Identifier: MIT
#include "ui/common/screen_placement.h"

#include <QGuiApplication>
#include <QScreen>
#include <QWidget>

#include <algorithm>
#include <cmath>

namespace {

// The screen that holds the centre of `area`, else the first one.
QScreen* screenFor(const QRect& area) {
    QScreen* screen = QGuiApplication::screenAt(area.center());
    return screen ? screen : QGuiApplication::primaryScreen();
}

} // namespace

QPoint clampedIntoArea(const QRect& frame, const QRect& available) {
    // Each edge in turn: first the far one into the area, then the near one, which wins.
    const int x = std::max(available.left(),
                           std::min(frame.left(), available.left() + available.width() - frame.width()));
    const int y = std::max(available.top(),
                           std::min(frame.top(), available.top() + available.height() - frame.height()));
    return {x, y};
}

QRect reachableArea(const QRect& available, double ratio) {
    if (ratio == std::floor(ratio))
        return available;
    return available.adjusted(0, 0, -1, -1);
}

QSize availableSizeFor(const QRect& wanted) {
    const QScreen* screen = screenFor(wanted);
    return screen ? screen->availableGeometry().size() : QSize();
}

QPoint clientCornerInArea(const QRect& wanted, const QMargins& frame, const QRect& available) {
    return clampedIntoArea(wanted.marginsAdded(frame), available) +
           QPoint(frame.left(), frame.top());
}

void placeOnScreen(QWidget& window, const QRect& wanted, const QMargins& frame) {
    window.setGeometry(wanted);
    if (const QScreen* screen = screenFor(wanted))
        window.setGeometry(QRect(
            clientCornerInArea(wanted, frame,
                               reachableArea(screen->availableGeometry(), screen->devicePixelRatio())),
            wanted.size()));
}

void keepOnScreen(QWidget& window) {
    const QRect frame = window.frameGeometry();
    const QScreen* screen = window.screen() ? window.screen() : screenFor(frame);
    if (!screen)
        return;
    const QPoint corner = clampedIntoArea(
        frame, reachableArea(screen->availableGeometry(), screen->devicePixelRatio()));
    if (corner != frame.topLeft())
        window.move(corner); // a top-level window's position is its frame's
}
