// SPDX-FileCopyrightText: 2026 The parking-experiment authors
// SPDX-License-Identifier: MIT
#include "ui/shared/form2_definition.h"

#include "ui/shared/attribution.h"
#include "ui/shared/twips.h"

#include <algorithm>

// Holds the help window's design as one table in twips and turns it into a pixel layout for text
// already measured. layOutForm2 reads the table through form2Window, which builds it once on the
// first call and hands out a reference. Text that needs more room adds to the design size and
// nothing takes away from it.
const Form2Def& form2Window() {
    static const Form2Def window{
        // One ordinary space first, an ideographic one before the attribution.
        std::string(" ロタミナの実験＿ヘルプ（設問と操作方法）　") + attribution,
        {3090, 1665, 9255, 8655},
        {8400, 0, 735, 375},
        "閉じる",
        {9120, 360, 120, 360},
        {120, 480, 9015, 8055},
        11.25,
        0xFFFFFF,
    };
    return window;
}

namespace {

PixelRect pixels(const Rect& twips) {
    return {px(twips.left), px(twips.top), px(twips.width), px(twips.height)};
}

} // namespace

Form2Layout layOutForm2(int textWidth, int textHeight, int lineHeight) {
    const Form2Def& def = form2Window();
    const int margin = lineHeight / 2;
    const PixelRect box = pixels(def.picture1);
    // With a line height of 16 the margin is 8. The box is 9015 / 15 = 601 pixels wide, so text
    // 620 wide gives 27, and text up to 593 wide gives 0.
    const int growRight = std::max(0, textWidth + margin - box.width);
    const int growDown = std::max(0, textHeight + margin - box.height);

    Form2Layout layout{};
    layout.client = pixels(def.client);
    layout.client.width += growRight;
    layout.client.height += growDown;
    layout.command1 = pixels(def.command1);
    layout.command1.left += growRight;
    // The table gives the rule from right to left (9120 to 120), so the ends are sorted here: 8
    // and 608 pixels before growth.
    layout.line1Left = px(std::min(def.line1.x1, def.line1.x2));
    layout.line1Right = px(std::max(def.line1.x1, def.line1.x2)) + growRight;
    layout.line1Y = px(def.line1.y1);
    layout.picture1 = {box.left, box.top, box.width + growRight, box.height + growDown};
    return layout;
}
