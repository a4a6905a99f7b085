#pragma once

#include "model/control_key.h"

#include <cstdint>
#include <string>
#include <vector>

// The window definition of the main window: one row per control, in twips (ui/common/twips.h),
// measured from the client area's top-left corner.

enum class ControlKind { CommandButton, Label, Picture, Line, Timer, Multimedia };
enum class PictureAsset { None, Car, DieFace1, DieFace2, DieFace3, DieFace4, DieFace5, DieFace6 };
enum class LineStyle { Solid, Dotted, Thick5 };

// A system colour of the desktop, or a fixed #RRGGBB.
struct Colour {
    enum class System { None, ButtonFace, ButtonText, WindowText };
    System system = System::None;
    std::uint32_t rgb = 0;

    bool operator==(const Colour&) const = default;
};
inline constexpr Colour buttonFace{Colour::System::ButtonFace};
inline constexpr Colour buttonText{Colour::System::ButtonText};
inline constexpr Colour windowText{Colour::System::WindowText};
constexpr Colour rgb(std::uint32_t value) { return {Colour::System::None, value}; }

struct ControlDef {
    ControlKind kind;
    ControlKey key;
    // Left, Top, Width, Height; for a line X1, Y1, X2, Y2.
    int x = 0, y = 0, w = 0, h = 0;
    std::string caption = {};
    double fontPoints = 0; // 0: the window's font
    bool bold = false;
    Colour back = buttonFace;
    Colour fore = buttonText;
    bool centred = false;
    bool border = false;
    bool visible = true;
    bool enabled = true;
    PictureAsset picture = PictureAsset::None;
    LineStyle lineStyle = LineStyle::Solid;
    int intervalMs = 0; // timers only
};

struct WindowDef {
    std::string caption;
    int left, top, width, height; // the client area on the screen, twips
    double fontPoints;
};

const WindowDef& form1Window();
// Every control of the main window, in no particular order.
const std::vector<ControlDef>& form1Controls();
// Labels, pictures and lines from the frontmost to the backmost; the command buttons lie
// above all of them.
const std::vector<ControlKey>& form1StackingOrder();
// The command buttons in the order the Tab key visits them; the first has the focus at start.
const std::vector<ControlKey>& form1TabOrder();
