/*
 * Describes the main window as data: its title and size, each control's place and look, and the
 * orders of stacking and tabbing. Five builders each return one part of the window, buildControls
 * joins them, and the public functions build their table on first use and then hand out the same
 * one. Positions are in twips. For a line, w and h are not a size but the x and y of its second
 * end. The two orders refer to controls by key alone, so adding, removing or renumbering a control
 * means changing them as well.
 */
#include "ui/main_window/form1_definition.h"

#include "ui/common/twips.h"

#include <array>
#include <string_view>

// The tables are laid out by hand, one control a row.
// clang-format off
namespace {

constexpr Colour white = rgb(0xFFFFFF);

// The HELP button ends at 5640 + 855 = 6495 and the next one starts at 6480, so the two overlap by
// 15 twips and share an edge. The line runs level from (0, 360) to (7320, 360).
std::vector<ControlDef> commandBar() {
    return {
        {.kind = ControlKind::CommandButton, .key = command(3), .x = 0, .y = 0, .w = 855, .h = 375,
         .caption = "終了", .fontPoints = 9},
        {.kind = ControlKind::Label, .key = label(1), .x = 1920, .y = 0, .w = 3495, .h = 375,
         .caption = "ロタミナの実験", .fontPoints = 15.75, .bold = true, .back = rgb(0xFFFF00),
         .fore = rgb(0x000000), .centred = true, .border = true},
        {.kind = ControlKind::CommandButton, .key = command(21), .x = 5640, .y = 0, .w = 855,
         .h = 375, .caption = "HELP", .fontPoints = 9},
        {.kind = ControlKind::CommandButton, .key = command(2), .x = 6480, .y = 0, .w = 855,
         .h = 375, .caption = "初期化", .fontPoints = 9},
        {.kind = ControlKind::Line, .key = line(1), .x = 0, .y = 360, .w = 7320, .h = 360},
    };
}

// Four bands of ten rolls; each band is a row of number cells over a row of face cells.
std::vector<ControlDef> rollRecord() {
    struct RowHeader {
        int label;
        int top;
        const char* caption;
    };
    // The label numbers do not follow the rows: label 4 stands above label 3. The tops must match
    // the cells computed below, which start at 480 + 840 * band with the faces 360 lower: 480,
    // 840, 1320, 1680 and so on.
    constexpr std::array<RowHeader, 8> headers{{
        {2, 480, "回　　数"},
        {4, 840, "サイコロの目"},
        {3, 1320, "回　　数"},
        {5, 1680, "サイコロの目"},
        {6, 2160, "回　　数"},
        {7, 2520, "サイコロの目"},
        {8, 3000, "回　　数"},
        {9, 3360, "サイコロの目"},
    }};
    std::vector<ControlDef> rows;
    for (const RowHeader& header : headers)
        rows.push_back({.kind = ControlKind::Label, .key = label(header.label), .x = 360,
                        .y = header.top, .w = 1815, .h = 375, .caption = header.caption,
                        .fontPoints = 15, .bold = true, .centred = true, .border = true});

    for (int roll = 1; roll <= 40; ++roll) {
        // Roll 25 falls in band 2, column 4, so its left edge is 2160 + 480 * 4 = 4080 and its
        // number cell's top is 480 + 840 * 2 = 2160. Subtracting 1 first keeps rolls 10, 20, 30
        // and 40 at the end of their own band.
        const int band = (roll - 1) / 10;
        const int column = (roll - 1) % 10;
        const int left = 2160 + 480 * column;
        const int numberTop = 480 + 840 * band;
        // The number cells of the last two bands were numbered right to left.
        const int labIndex = roll <= 20 ? roll - 1 : roll <= 30 ? 50 - roll : 70 - roll;
        // Rolls 1 to 20 take indexes 0 to 19, rolls 21 to 30 take 29 down to 20, and rolls 31 to
        // 40 take 39 down to 30. Each index from 0 to 39 is thus used once. Cells are 495 wide at
        // a step of 480, so neighbours overlap by 15 and share a border.
        rows.push_back({.kind = ControlKind::Label, .key = lab(labIndex), .x = left,
                        .y = numberTop, .w = 495, .h = 375, .caption = std::to_string(roll),
                        .fontPoints = 15, .bold = true, .centred = true, .border = true});
        // Face cells are numbered by the roll itself, from 1 to 40, unlike the number cells above
        // them. They start without a caption.
        rows.push_back({.kind = ControlKind::Label, .key = labme(roll), .x = left,
                        .y = numberTop + 360, .w = 495, .h = 375, .fontPoints = 15,
                        .bold = true, .back = white, .centred = true, .border = true});
    }
    return rows;
}

std::vector<ControlDef> dieRow() {
    std::vector<ControlDef> rows{
        {.kind = ControlKind::CommandButton, .key = command(4), .x = 1080, .y = 3840, .w = 2175,
         .h = 495, .caption = "サイコロころがる", .fontPoints = 12, .bold = true},
        {.kind = ControlKind::CommandButton, .key = command(1), .x = 3360, .y = 3840, .w = 2175,
         .h = 495, .caption = "サイコロ止まる", .fontPoints = 12, .bold = true,
         .enabled = false},
    };
    constexpr std::array faces{PictureAsset::DieFace1, PictureAsset::DieFace2,
                               PictureAsset::DieFace3, PictureAsset::DieFace4,
                               PictureAsset::DieFace5, PictureAsset::DieFace6};
    // All six faces lie at the same place and face 1 alone starts visible, so showing another face
    // means hiding the one before it.
    for (int face = 1; face <= 6; ++face) {
        // The pictures differ in size only because the face bitmaps do.
        const int width = face == 1 || face == 6 ? 480 : 465;
        const int height = face == 1 ? 480 : face == 6 ? 495 : 465;
        rows.push_back({.kind = ControlKind::Picture, .key = image1(face), .x = 5760, .y = 3840,
                        .w = width, .h = height, .visible = face == 1,
                        .picture = faces[static_cast<std::size_t>(face - 1)]});
    }
    // A level rule across the window below the die row, from x 120 to x 7200.
    rows.push_back({.kind = ControlKind::Line, .key = line(7), .x = 120, .y = 4440, .w = 7200,
                    .h = 4440});
    return rows;
}

// The free lot is the fixed lot moved 3720 twips to the right, control for control.
std::vector<ControlDef> parkingLots() {
    constexpr int freeLotShift = 3720;
    // One control of the fixed lot together with what its twin in the free lot does not share: the
    // key, the caption and the width. The rest is copied, and x is shifted.
    struct LotElement {
        ControlDef fixedLot;
        ControlKey freeKey;
        std::string freeCaption;
        int freeWidth; // only the headings differ in width
    };
    // The two end points go into x, y and w, h in that order, so callers pass plain coordinates
    // and no widths.
    const auto thickLine = [](int n, int x1, int y1, int x2, int y2) {
        return ControlDef{.kind = ControlKind::Line, .key = line(n), .x = x1, .y = y1, .w = x2,
                          .h = y2, .lineStyle = LineStyle::Thick5};
    };
    const auto dottedLine = [](int n, int x1, int y1, int x2, int y2) {
        return ControlDef{.kind = ControlKind::Line, .key = line(n), .x = x1, .y = y1, .w = x2,
                          .h = y2, .lineStyle = LineStyle::Dotted};
    };
    // The last number in a row is the twin's width. For lines it is not used, because their second
    // end is shifted instead.
    std::vector<LotElement> elements{
        {{.kind = ControlKind::Label, .key = label(18), .x = 360, .y = 4560, .w = 1455, .h = 255,
          .caption = "【固定するとき】", .fontPoints = 9.75, .bold = true, .fore = rgb(0xFF0000)},
         label(19), "【固定しないとき】", 1575},
        {{.kind = ControlKind::Label, .key = label(12), .x = 2040, .y = 4560, .w = 1095, .h = 255,
          .caption = "どかし回数", .fontPoints = 9.75, .bold = true},
         label(14), "どかし回数", 1095},
        {{.kind = ControlKind::Label, .key = label(11), .x = 2160, .y = 4800, .w = 735, .h = 495,
          .fontPoints = 18, .bold = true, .back = white, .centred = true, .border = true},
         label(15), "", 735},
        {{.kind = ControlKind::CommandButton, .key = command(11), .x = 1320, .y = 4800, .w = 615,
          .h = 495, .caption = "↑", .fontPoints = 12, .bold = true},
         command(14), "↑", 615},
        {{.kind = ControlKind::CommandButton, .key = command(12), .x = 720, .y = 4920, .w = 375,
          .h = 375, .caption = "↓", .fontPoints = 9.75, .bold = true},
         command(13), "↓", 375},
        {thickLine(4, 1200, 5400, 1200, 7800), line(9), "", 1200},
        {thickLine(5, 2400, 5400, 2400, 7800), line(11), "", 2400},
        {thickLine(6, 1200, 5400, 2400, 5400), line(10), "", 2400},
        {dottedLine(3, 1800, 5400, 1800, 7800), line(13), "", 1800},
        {dottedLine(14, 1200, 6240, 2400, 6240), line(16), "", 2400},
        {dottedLine(15, 1200, 6960, 2400, 6960), line(17), "", 2400},
        {{.kind = ControlKind::Line, .key = line(2), .x = 360, .y = 7800, .w = 3240, .h = 7800},
         line(12), "", 3240},
        {{.kind = ControlKind::Label, .key = label(10), .x = 1560, .y = 7920, .w = 495, .h = 255,
          .caption = "道路", .fontPoints = 12},
         label(16), "道路", 495},
    };

    // Bay k: its button beside the wall, level with its car picture inside the lot.
    struct Bay {
        // The one top serves both the button and the car picture, which keeps them level.
        int buttonLeft, top, pictureLeft;
    };
    constexpr std::array<Bay, 6> bays{{
        {480, 7080, 1320}, // 1: left lane, front
        {2520, 7080, 1920}, // 2: right lane, front
        {480, 6360, 1320}, // 3: left lane, middle
        {2520, 6360, 1920}, // 4: right lane, middle
        {480, 5640, 1320}, // 5: left lane, back
        {2520, 5640, 1920}, // 6: right lane, back
    }};
    constexpr std::array<const char*, 6> circled{"①", "②", "③", "④", "⑤", "⑥"};
    // For k = 3, the fixed lot gets command 7 at x 480 and car 3 at x 1320, both at y 6360. Their
    // twins are command 17 at x 4200, with no caption, and car 9 at x 5040. The cars start hidden
    // in both lots.
    for (int k = 1; k <= 6; ++k) {
        const Bay& bay = bays[static_cast<std::size_t>(k - 1)];
        elements.push_back({{.kind = ControlKind::CommandButton, .key = command(4 + k),
                             .x = bay.buttonLeft, .y = bay.top, .w = 615, .h = 495,
                             .caption = circled[static_cast<std::size_t>(k - 1)],
                             .fontPoints = 12},
                            command(14 + k), "", 615});
        elements.push_back({{.kind = ControlKind::Picture, .key = car(k), .x = bay.pictureLeft,
                             .y = bay.top, .w = 330, .h = 480, .visible = false,
                             .picture = PictureAsset::Car},
                            car(k + 6), "", 330});
    }

    std::vector<ControlDef> rows;
    for (const LotElement& element : elements) {
        rows.push_back(element.fixedLot);
        // Copying first means that font, colours, visibility, picture and vertical place carry
        // over without being named here.
        ControlDef freeLot = element.fixedLot;
        freeLot.key = element.freeKey;
        freeLot.caption = element.freeCaption;
        freeLot.x += freeLotShift;
        if (freeLot.kind == ControlKind::Line)
            freeLot.w += freeLotShift; // X2
        else
            freeLot.w = element.freeWidth;
        rows.push_back(freeLot);
    }
    return rows;
}

// The timer starts disabled with an interval of 10 ms, and the multimedia control starts hidden.
// Both are in the table although they show nothing at first.
std::vector<ControlDef> rulesAndHidden() {
    return {
        {.kind = ControlKind::Line, .key = line(8), .x = 120, .y = 8280, .w = 7200, .h = 8280},
        {.kind = ControlKind::Label, .key = label(13), .x = 240, .y = 8400, .w = 6975, .h = 255,
         .caption = "ルール：一度に２台の自動車をどかす場合も１回と数えることとする。"},
        {.kind = ControlKind::Label, .key = label(17), .x = 240, .y = 8760, .w = 6975, .h = 255,
         .caption = "ルール： 駐車場位置を固定しないときは車を奥から詰めることとする。"},
        {.kind = ControlKind::Timer, .key = timer1, .enabled = false, .intervalMs = 10},
        {.kind = ControlKind::Multimedia, .key = mmControl1, .x = 1920, .y = 8520, .w = 3540,
         .h = 330, .visible = false},
    };
}

std::vector<ControlDef> buildControls() {
    std::vector<ControlDef> all;
    // The parts are joined in this sequence, which sets the order of form1Controls. The elements
    // of the braced list are const, so the definitions are copied out of it.
    for (auto&& part : {commandBar(), rollRecord(), dieRow(), parkingLots(), rulesAndHidden()})
        all.insert(all.end(), part.begin(), part.end());
    return all;
}

// A run of one control array from index `from` to `to`, or a single control (from == to).
struct Run {
    // The run includes both ends, and from may be greater than to for a run that counts down.
    ControlFamily family;
    int from, to;
};

std::vector<ControlKey> expand(std::initializer_list<Run> runs) {
    std::vector<ControlKey> keys;
    for (const Run& run : runs) {
        const int step = run.from <= run.to ? 1 : -1;
        for (int i = run.from;; i += step) {
            keys.push_back({run.family, i});
            if (i == run.to)
                break;
        }
    }
    return keys;
}

} // namespace

// The reference stays valid after the call because the window definition is a static, built once.
const WindowDef& form1Window() {
    static const WindowDef window{
        .caption = std::string(" 簡単なロタミナとシミュレーション　") + attribution,
        .left = 3855, .top = 1485, .width = 7350, .height = 9120, .fontPoints = 11.25};
    return window;
}

const std::vector<ControlDef>& form1Controls() {
    // Callers may keep pointers to single definitions, as the vector is const and not rebuilt.
    static const std::vector<ControlDef> controls = buildControls();
    return controls;
}

const std::vector<ControlKey>& form1StackingOrder() {
    using F = ControlFamily;
    // Each label, line and picture of the table appears here once, 134 keys in all; buttons, the
    // timer and the multimedia control are left out. In the last two bands Labme counts from the
    // right-hand cell to the left, while Lab 39 to 30 runs from roll 31 to roll 40, left to right.
    static const std::vector<ControlKey> order = expand({
        {F::Line, 17, 17},   {F::Line, 16, 16},   {F::Line, 15, 15},   {F::Line, 14, 14},
        {F::Car, 12, 7},     {F::Label, 19, 19},  {F::Label, 18, 18},  {F::Label, 17, 17},
        {F::Line, 13, 13},   {F::Label, 16, 16},  {F::Line, 12, 9},    {F::Label, 15, 13},
        {F::Line, 8, 8},     {F::Label, 12, 11},  {F::Line, 7, 7},     {F::Label, 10, 10},
        {F::Line, 6, 2},     {F::Car, 6, 1},      {F::Labme, 40, 31},  {F::Label, 9, 9},
        {F::Lab, 39, 30},    {F::Label, 8, 8},    {F::Labme, 30, 21},  {F::Label, 7, 7},
        {F::Lab, 29, 20},    {F::Label, 6, 6},    {F::Image1, 6, 1},   {F::Line, 1, 1},
        {F::Labme, 20, 1},   {F::Label, 5, 2},    {F::Lab, 19, 0},     {F::Label, 1, 1},
    });
    return order;
}

const std::vector<ControlKey>& form1TabOrder() {
    static const std::vector<ControlKey> order = [] {
        std::vector<ControlKey> keys;
        // Holds each of the 21 command buttons once, beginning with command 14 in the free lot.
        // Commands 11 and 12 stand between the fixed lot's bay buttons 5, 6 and 7, so the sequence
        // cannot be written as plain runs by number.
        for (int n : {14, 15, 16, 17, 18, 19, 20, 5, 11, 6, 12, 7, 8, 9, 10, 4, 3, 2, 1, 13, 21})
            keys.push_back(command(n));
        return keys;
    }();
    return order;
}
// clang-format on
