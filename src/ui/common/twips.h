#pragma once

#include <QRect>

// Window definitions measure in twips, 1/1440 inch: 15 of them make one pixel at 96 dpi.
inline constexpr int twipsPerPixel = 15;

constexpr int px(int twips) { return twips / twipsPerPixel; }

inline QRect twipRect(int left, int top, int width, int height) {
    return {px(left), px(top), px(width), px(height)};
}

// Ends the caption of both windows, after an ideographic space.
inline constexpr char attribution[] = "駐車場実験プロジェクト";
