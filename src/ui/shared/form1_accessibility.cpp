// SPDX-FileCopyrightText: 2026 The parking-experiment authors
// SPDX-License-Identifier: MIT
#include "ui/shared/form1_accessibility.h"

#include <algorithm>
#include <tuple>

namespace {

// Gives the main window's controls their spoken names and descriptions and puts them in reading
// order. The text functions choose by control family and index, and return an empty string where
// no text applies. Indices of the two lots lie in separate ranges, so a subtraction brings them
// back to parking positions 1 to 6. The reading order is a sorted list of pointers to the control
// rows, grouped by the part of the window that partOf finds.
std::string number(int n) { return std::to_string(n); }

// Where in the window a control lies, for reading: above the lots, in the fixed or the free
// lot, or below them.
enum class Part { AboveTheLots, FixedLot, FreeLot, BelowTheLots };

constexpr int lotsTop = 4560;    // the lots' headings
constexpr int lotsBottom = 8280; // the rule line under the lots

// Judges by the top left corner of rect. Lines keep their place in ends instead, so
// form1ReadingOrder drops them before sorting.
Part partOf(const ControlDef& def) {
    if (def.rect.top < lotsTop)
        return Part::AboveTheLots;
    if (def.rect.top >= lotsBottom)
        return Part::BelowTheLots;
    // 360 is the smallest left in either lot's table, so after the shift the free lot's heading
    // lies exactly on this limit and counts as free.
    return def.rect.left < freeLotOffset + 360 ? Part::FixedLot : Part::FreeLot;
}

} // namespace

std::string blankCaptionName(ControlKey control) {
    switch (control.family) {
    case ControlFamily::Command:
        // Buttons 15 to 20 are free lot positions 1 to 6, so button 17 is position 3.
        if (control.index >= 15 && control.index <= 20)
            return "駐車位置 " + number(control.index - 14) + " 空き";
        break;
    case ControlFamily::Labme: return number(control.index) + " 回目 空き";
    case ControlFamily::Label:
        if (control.index == 11 || control.index == 15)
            return "どかし回数";
        break;
    default: break;
    }
    return {};
}

std::string pictureName(ControlKey control) {
    if (control.family == ControlFamily::Image1)
        return "サイコロの目 " + number(control.index);
    // Cars 1 to 6 stand in the fixed lot and 7 to 12 in the free lot, so car 9 is at position 3.
    if (control.family == ControlFamily::Car)
        return control.index <= 6 ? "車 " + number(control.index)
                                  : "駐車位置 " + number(control.index - 6) + " の車";
    return {};
}

std::string accessibleDescription(ControlKey control) {
    const int n = control.index;
    switch (control.family) {
    case ControlFamily::Command:
        switch (n) {
        case 1: return "サイコロを止めて目を決める";
        case 2: return "記録を消して実験を最初からやり直す";
        case 3: return "プログラムを終える（確かめてから）";
        case 4: return "サイコロをころがし始める";
        case 11: return "固定するとき：どかし回数を 1 増やす";
        case 12: return "固定するとき：どかし回数を 1 減らす";
        case 13: return "固定しないとき：どかし回数を 1 減らす";
        case 14: return "固定しないとき：どかし回数を 1 増やす";
        case 21: return "問題と操作方法の説明を開く";
        default: break;
        }
        // In the fixed lot the position and the car share one number: button 7 gives 3 for both.
        if (n >= 5 && n <= 10)
            return "固定するとき：駐車位置 " + number(n - 4) + " に車 " + number(n - 4) +
                   " を入れる、出す";
        if (n >= 15 && n <= 20)
            return "固定しないとき：駐車位置 " + number(n - 14) + " の車の番号、押すたびに次の番号";
        break;
    case ControlFamily::Car:
        return n <= 6 ? "固定するとき：駐車位置 " + number(n) + " の車、クリックで出す"
                      : "固定しないとき：駐車位置 " + number(n - 6) + " の車、クリックで出す";
    case ControlFamily::Image1: return "出たサイコロの目の絵";
    case ControlFamily::Labme: return number(n) + " 回目のサイコロの目";
    case ControlFamily::Lab: return "記録の回数";
    case ControlFamily::Label:
        if (n == 11)
            return "固定するとき：どかし回数";
        if (n == 15)
            return "固定しないとき：どかし回数";
        break;
    case ControlFamily::Line: break;
    }
    return {};
}

const std::vector<const ControlDef*>& form1ReadingOrder() {
    static const std::vector<const ControlDef*> order = [] {
        std::vector<const ControlDef*> rows;
        for (const ControlDef& def : form1Controls())
            if (def.kind() != ControlKind::Line)
                rows.push_back(&def);
        const auto place = [](const ControlDef* def) {
            // Compared from left to right: part, then top, then left. The key decides between
            // controls at the same spot, such as the six die pictures.
            return std::tuple(partOf(*def), def->rect.top, def->rect.left, def->key);
        };
        std::stable_sort(rows.begin(), rows.end(), [&](const ControlDef* a, const ControlDef* b) {
            return place(a) < place(b);
        });
        return rows;
    }();
    return order;
}
