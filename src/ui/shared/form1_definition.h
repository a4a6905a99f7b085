#pragma once

#include "model/control_key.h"
#include "ui/shared/bitmaps.h"

#include <cstdint>
#include <span>
#include <string>
#include <string_view>
#include <vector>

// The window definition of the main window: one row per control, in twips (ui/shared/twips.h),
// measured from the client area's top-left corner. The timer and the multimedia control are
// no rows of it: neither is drawn, and the front end sets them up itself (timer1IntervalMs).

enum class ControlKind { CommandButton, Label, Picture, Line };
using assets::pixels::PictureAsset;
enum class LineStyle { Solid, Dotted, Thick5 };

// Each designer name stands for one kind of control.
constexpr ControlKind kindOf(ControlFamily family) {
    switch (family) {
    case ControlFamily::Command: return ControlKind::CommandButton;
    case ControlFamily::Label:
    case ControlFamily::Lab:
    case ControlFamily::Labme: return ControlKind::Label;
    case ControlFamily::Car:
    case ControlFamily::Image1: return ControlKind::Picture;
    case ControlFamily::Line: break;
    }
    return ControlKind::Line;
}

struct Rect {
    int left, top, width, height;
};

struct LineEnds {
    int x1, y1, x2, y2;
};

// A system colour of the desktop, or a fixed #RRGGBB.
struct Colour {
    enum class System { None, ButtonFace, ButtonText };
    System system = System::None;
    std::uint32_t rgb = 0;
};
inline constexpr Colour buttonFace{Colour::System::ButtonFace};
inline constexpr Colour buttonText{Colour::System::ButtonText};
constexpr Colour rgb(std::uint32_t value) { return {Colour::System::None, value}; }

struct ControlDef {
    ControlKey key;
    Rect rect = {};                // every control but a line
    LineEnds ends = {};            // a line, from (x1, y1) to (x2, y2), in the window-text colour
    std::string_view caption = {}; // UTF-8
    double points = 0;             // font size; 0: the window's font
    bool bold = false;
    Colour back = buttonFace; // labels
    Colour fore = buttonText; // labels
    bool centred = false;     // labels
    bool border = false;      // labels: a thin single border
    bool visible = true;      // labels, pictures and lines
    bool enabled = true;      // buttons
    PictureAsset picture = PictureAsset::None;
    LineStyle lineStyle = LineStyle::Solid;
    // Labels, pictures and lines: 0 lies in front of every other; the buttons lie above all
    // of them, a later row in front of an earlier one.
    int stackRank = -1;
    // Buttons: the order in which the Tab key visits them; 0 has the focus at start.
    int tabIndex = -1;

    constexpr ControlKind kind() const { return kindOf(key.family); }
};

struct WindowDef {
    std::string caption; // UTF-8
    Rect rect;           // the client area on the screen
    double points;       // the window's font
};

// The free lot is the fixed lot moved this far to the right, control for control.
inline constexpr int freeLotOffset = 3720;

inline constexpr int timer1IntervalMs = 10; // Timer1, which is off at start

const WindowDef& form1Window();
// Every control of the main window, the free lot already moved to its place.
std::span<const ControlDef> form1Controls();
// Labels, pictures and lines, from the frontmost to the backmost (by stackRank).
const std::vector<const ControlDef*>& form1StackingOrder();
// The command buttons in Tab order (by tabIndex).
const std::vector<const ControlDef*>& form1TabOrder();
