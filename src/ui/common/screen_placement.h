// SPDX-FileCopyrightText: 2026 The parking-experiment authors
// SPDX-License-Identifier: MIT
#pragma once

#include <QMargins>
#include <QPoint>
#include <QRect>
#include <QSize>

class QWidget;

// Where the top-left corner of a window of outer rectangle `frame` goes so that it lies inside
// `available`, moved as little as possible; where the window is wider or taller than the area,
// its left or top edge goes to the area's, so its top left stays in view.
QPoint clampedIntoArea(const QRect& frame, const QRect& available);

// The part of a screen's free area `available` (in the toolkit's pixels) that a window can be
// moved into and still lie on the screen once the toolkit scales it by `ratio`. Scaled by a
// fraction, the toolkit rounds the area, so it can reach half a pixel past the screen's edge,
// and the window's place and size are rounded each on their own: a pixel off the far edges
// absorbs both.
QRect reachableArea(const QRect& available, double ratio);

// The size of the free area of the screen that a window at `wanted` opens on, in the
// toolkit's pixels; empty where there is no screen.
QSize availableSizeFor(const QRect& wanted);

// Where the client area `wanted` of a window with `frame` around it goes so that frame and all
// lie inside `available`, moved as little as possible (its frame's top left stays in view).
QPoint clientCornerInArea(const QRect& wanted, const QMargins& frame, const QRect& available);

// Gives the top-level `window` the client rectangle `wanted` (in the toolkit's pixels, which
// the scale factor has already divided), moved so that it and the `frame` the window manager
// will put around it lie in the part of its screen that panels leave free. Call it before the
// window is shown; once shown, keepOnScreen() takes its frame as it is.
void placeOnScreen(QWidget& window, const QRect& wanted, const QMargins& frame = {});

// Moves the shown top-level `window` into its screen's free area, frame and all, if it is not.
void keepOnScreen(QWidget& window);
