#pragma once

// Window definitions measure in twips, 1/1440 inch: 15 of them make one pixel at 96 dpi.
inline constexpr int twipsPerPixel = 15;

constexpr int px(int twips) { return twips / twipsPerPixel; }
