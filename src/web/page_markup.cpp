// SPDX-FileCopyrightText: 2026 The parking-experiment authors
// SPDX-License-Identifier: MIT
#include "web/page_markup.h"

#include "ui/shared/bitmaps.h"
#include "ui/shared/form1_accessibility.h"
#include "ui/shared/form1_definition.h"
#include "ui/shared/twips.h"
#include "web/dom.h"
#include "web/page_pictures.h"

#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <string_view>
#include <utility>

namespace {

std::string cssColour(Colour colour) {
    switch (colour.system) {
    // The design's colours, fixed in the page's style sheet: a system colour would differ
    // from engine to engine.
    case Colour::System::ButtonFace: return "var(--face)";
    case Colour::System::ButtonText: return "var(--ink)";
    // A colour that is no system colour leaves the switch and is written out from its own rgb
    // value.
    case Colour::System::None: break;
    }
    return dom::cssColour(colour.rgb);
}

// Every declaration ends in a semicolon, here and in font(), so the callers can join style pieces
// in a row without separators.
std::string box(int left, int top, int width, int height) {
    return "left:" + dom::boxLength(left) + ";top:" + dom::boxLength(top) +
           ";width:" + dom::boxLength(width) + ";height:" + dom::boxLength(height) + ";";
}

// Takes design units and converts each of the four numbers by itself. Lengths already in pixels go
// to the overload above, or they would be converted twice.
std::string box(const Rect& rect) {
    return box(px(rect.left), px(rect.top), px(rect.width), px(rect.height));
}

// The weight is written only for bold; otherwise it is left to the style sheet.
std::string font(double points, bool bold) {
    return "font-size:" + dom::textLength(pointPixels(points)) + ";" +
           (bold ? "font-weight:700;" : "");
}

// Works byte by byte in a single pass, so an ampersand it has just written is not escaped again.
// UTF-8 text comes through whole, as no byte of a multi-byte character equals one of these four. A
// single quote may stay, because Markup puts its attribute values in double quotes.
std::string escaped(std::string_view text) {
    std::string out;
    for (char c : text) {
        switch (c) {
        case '&': out += "&amp;"; break;
        case '<': out += "&lt;"; break;
        case '>': out += "&gt;"; break;
        case '"': out += "&quot;"; break;
        default: out += c;
        }
    }
    return out;
}

// One element as markup, its attributes escaped.
class Markup {
public:
    // The start tag stays open, without its closing bracket, until with() ends it; that is what
    // lets set() and flag() go on appending.
    explicit Markup(std::string tag) : tag_(std::move(tag)), html_("<" + tag_) {}
    // Only the value is escaped, so the name must be a plain literal. Setting a name twice writes
    // it twice, and an HTML parser keeps the first.
    Markup& set(std::string_view name, std::string_view value) {
        html_.append(" ").append(name).append("=\"").append(escaped(value)).append("\"");
        return *this;
    }
    // For boolean attributes, which count by being present whatever their value: to say no, leave
    // the call out.
    Markup& flag(std::string_view name) {
        html_.append(" ").append(name);
        return *this;
    }
    // The text is escaped, while inner must be finished markup and goes in as it stands. The end
    // tag is always written, so this does not suit void elements.
    std::string with(std::string_view text = {}, std::string_view inner = {}) const {
        return html_ + ">" + escaped(text) + std::string(inner) + "</" + tag_ + ">";
    }

private:
    // Must stay declared before html_, whose initialiser reads it: members are initialised in the
    // order of declaration.
    std::string tag_;
    std::string html_;
};

// A blank label is read by its blank name, kept as text no one sees.
std::string unseenMarkup(ControlKey key, std::string_view caption) {
    const std::string blank = caption.empty() ? blankCaptionName(key) : std::string();
    return blank.empty() ? std::string() : Markup("span").set("class", "unseen").with(blank);
}

std::string labelMarkup(const ControlDef& def, Markup markup, const std::string& style) {
    std::string classes = "label";
    if (def.border)
        classes += " border";
    if (def.centred)
        classes += " centred";
    // A point size of 0 in the definition means the window's own size. With a blank caption the
    // text is empty and the unseen span is all the label holds.
    return markup.set("class", classes)
        .set("style", style + box(def.rect) +
                          font(def.points > 0 ? def.points : form1Window().points, def.bold) +
                          "background:" + cssColour(def.back) + ";color:" + cssColour(def.fore) +
                          ";")
        .with(def.caption, unseenMarkup(def.key, def.caption));
}

std::string buttonMarkup(const ControlDef& def, Markup markup, const std::string& style) {
    markup.set("type", "button")
        .set("style", style + box(def.rect) +
                          font(def.points > 0 ? def.points : form1Window().points, def.bold));
    // Only a blank button gets the attribute, since an aria-label would take the place of a
    // caption as the button's name.
    if (def.caption.empty())
        markup.set("aria-label", blankCaptionName(def.key));
    if (!def.enabled)
        markup.flag("disabled");
    return markup.with(def.caption);
}

// The canvas is drawn once the window is in the page (drawPicture).
std::string pictureMarkup(const ControlDef& def, Markup markup, const std::string& style) {
    const assets::pixels::Bitmap& bitmap = assets::pixels::bitmapOf(def.picture);
    // The smaller of box and bitmap counts: a box 40 wide with a bitmap of 32 gives 32, a box of
    // 20 gives 20. The canvas's pixel grid and its styled box get the same numbers, so the picture
    // is cut off or left short, not stretched.
    const int width = std::min(px(def.rect.width), bitmap.width);
    const int height = std::min(px(def.rect.height), bitmap.height);
    return markup.set("class", "picture")
        .set("width", std::to_string(width))
        .set("height", std::to_string(height))
        .set("style", style + box(px(def.rect.left), px(def.rect.top), width, height))
        .set("role", "img")
        .set("aria-label", pictureName(def.key))
        .with();
}

// A line is as wide as its pen, 1 or 5 pixels; a thick one reaches half its width past both
// ends, like a pen with square ends, so the walls of a lot meet at closed corners.
std::string lineMarkup(const ControlDef& def, Markup markup, const std::string& style) {
    const LineEnds& ends = def.ends;
    // Only straight lines are expected: anything with differing y ends is laid out as vertical at
    // x1, its x2 ignored.
    const bool horizontal = ends.y1 == ends.y2;
    const int width = def.lineStyle == LineStyle::Thick5 ? 5 : 1;
    const int half = width / 2;
    const int x1 = px(ends.x1), y1 = px(ends.y1), x2 = px(ends.x2), y2 = px(ends.y2);
    // A thick line from x 10 to 50 at y 20 has half = 2, so it starts at 8, is 40 + 5 = 45 long
    // and covers 8 to 52, with its top at 18. A thin one starts at 10, is 40 long and stops short
    // of pixel 50.
    const int lo = (horizontal ? std::min(x1, x2) : std::min(y1, y2)) - half;
    const int length =
        (horizontal ? std::abs(x2 - x1) : std::abs(y2 - y1)) + (width > 1 ? 2 * half + 1 : 0);
    std::string classes = "line";
    classes += def.lineStyle == LineStyle::Dotted ? " dotted" : " solid";
    classes += horizontal ? " horizontal" : " vertical";
    if (width > 1)
        classes += " thick";
    return markup.set("class", classes)
        .set("style", style + (horizontal ? box(lo, y1 - half, length, width)
                                          : box(x1 - half, lo, width, length)))
        .set("aria-hidden", "true") // lines are not read
        .with();
}

} // namespace

// The element of one control: its designer name, what assistive technology reads (a caption
// names its control, the shared texts name the blank ones and the pictures, and describe
// side and role, as on the desktop), its start state, place and look.
std::string page_markup::controlMarkup(const ControlDef& def) {
    // Indexed by the numeric value of the kind, so the entries must keep the order of
    // ControlKind's enumerators, and a new kind needs its entry here.
    const char* tags[] = {"button", "div", "canvas", "div"};
    Markup markup(tags[static_cast<int>(def.kind())]);
    // The id repeats the designer name because the window's aria-owns refers to its controls by
    // id.
    markup.set("data-control", toString(def.key)).set("id", toString(def.key));
    const std::string description = accessibleDescription(def.key);
    if (!description.empty())
        markup.set("aria-description", description);
    const std::string style = def.visible ? "" : "visibility:hidden;";
    switch (def.kind()) {
    case ControlKind::CommandButton: return buttonMarkup(def, markup, style);
    case ControlKind::Label: return labelMarkup(def, markup, style);
    case ControlKind::Picture: return pictureMarkup(def, markup, style);
    // Lines are handled after the switch, which gives the function a return on every path.
    case ControlKind::Line: break;
    }
    return lineMarkup(def, markup, style);
}

std::string page_markup::windowStyle(const WindowDef& window) {
    return box(window.rect) + font(window.points, false);
}

namespace {

// Three bytes become four digits, and a short last group is padded: the single byte 255 gives
// digits 63 and 48, then two signs of padding. No bytes give an empty string.
std::string base64(const std::vector<unsigned char>& bytes) {
    static constexpr char digits[] =
        "ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz0123456789+/";
    std::string out;
    out.reserve((bytes.size() + 2) / 3 * 4);
    for (std::size_t i = 0; i < bytes.size(); i += 3) {
        const std::size_t left = bytes.size() - i;
        // Bytes past the end count as zero and are not read.
        const unsigned chunk = bytes[i] << 16 | (left > 1 ? bytes[i + 1] << 8 : 0) |
                               (left > 2 ? bytes[i + 2] : 0);
        out += digits[chunk >> 18 & 63];
        out += digits[chunk >> 12 & 63];
        out += left > 1 ? digits[chunk >> 6 & 63] : '=';
        out += left > 2 ? digits[chunk & 63] : '=';
    }
    return out;
}

} // namespace

// Built at the first call and shared from then on. A control must not be in both lists, or its id
// would be in the page twice.
const std::vector<const ControlDef*>& page_markup::windowOrder() {
    static const std::vector<const ControlDef*> order = [] {
        // Reversed, because positioned elements without a z-index are painted in document order,
        // the later over the earlier. The controls of the tab order follow in their own order,
        // which is also the order Tab takes through the document.
        std::vector<const ControlDef*> all(form1StackingOrder().rbegin(),
                                           form1StackingOrder().rend());
        all.insert(all.end(), form1TabOrder().begin(), form1TabOrder().end());
        return all;
    }();
    return order;
}

std::string page_markup::windowMarkup(bool beforeTheProgram, const StartState& start) {
    const WindowDef& window = form1Window();
    // Read in the reading order, not in the order the controls are stacked.
    std::string readingOrder;
    for (const ControlDef* def : form1ReadingOrder())
        readingOrder += (readingOrder.empty() ? "" : " ") + toString(def->key);
    std::string controls;
    for (const ControlDef* design : windowOrder()) {
        // A copy, so the start state does not alter the shared definition. It is applied before
        // the markup is made, since a blank or filled caption changes how the control is named.
        ControlDef def = *design;
        if (const auto found = start.captions.find(def.key); found != start.captions.end())
            def.caption = found->second;
        if (const auto found = start.visible.find(def.key); found != start.visible.end())
            def.visible = found->second;
        if (const auto found = start.enabled.find(def.key); found != start.enabled.end())
            def.enabled = found->second;
        std::string element = controlMarkup(def);
        // Pixels go along only for pictures seen at once; hidden ones would just make the page
        // longer.
        if (beforeTheProgram && def.kind() == ControlKind::Picture && def.visible) {
            const assets::pixels::Bitmap& bitmap = assets::pixels::bitmapOf(def.picture);
            const std::string attribute = " data-pixels=\"" + std::to_string(bitmap.width) + "x" +
                                          std::to_string(bitmap.height) + ":" +
                                          base64(rgbaOf(bitmap)) + "\"";
            // The first closing bracket is the end of the start tag, because escaped() leaves none
            // inside an attribute value.
            element.insert(element.find('>'), attribute);
        }
        controls += element;
    }
    Markup form("div");
    if (beforeTheProgram)
        form.set("aria-busy", "true");
    return form.set("id", "Form1")
        .set("class", "window")
        .set("data-control", "Form1")
        .set("data-window", "Form1")
        .set("role", "main")
        .set("aria-label", window.caption)
        .set("aria-owns", readingOrder)
        .set("style", windowStyle(window))
        .with({}, controls);
}
