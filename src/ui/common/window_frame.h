// SPDX-FileCopyrightText: 2026 The parking-experiment authors
// SPDX-License-Identifier: MIT
#pragma once

#include <QMargins>

class QWidget;

// The frame (title bar and borders) the window manager will put around the top-level `window`,
// not shown yet, in the toolkit's pixels, as the manager tells it on request
// (_NET_REQUEST_FRAME_EXTENTS), so that the window can be sized and placed frame and all
// before it is shown. No margins off X11, without a window manager, or with one that does not
// tell within a moment.
QMargins expectedFrame(QWidget& window);
