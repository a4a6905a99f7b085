// SPDX-FileCopyrightText: 2026 The parking-experiment authors
// SPDX-License-Identifier: MIT
#pragma once

#include <QImage>

// The program's icon at the sizes a desktop's icon theme asks for: the 16 x 16 drawing, or the
// 32 x 32 window icon scaled by a whole factor, each pixel repeated, so the edges stay as crisp
// as the drawing.
namespace theme_icons {

// The icon `size` pixels square: 16 or a whole multiple of 32. A null image for other sizes,
// which would need a blurring scale.
QImage icon(int size);

} // namespace theme_icons
