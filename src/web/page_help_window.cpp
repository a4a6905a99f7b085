// SPDX-FileCopyrightText: 2026 The parking-experiment authors
// SPDX-License-Identifier: MIT
#include "web/page_help_window.h"

#include "ui/shared/attribution.h"
#include "ui/shared/help_text.h"
#include "ui/shared/twips.h"
#include "web/dom.h"
#include "web/face_metrics.h"
#include "web/page_texts.h"

#include <algorithm>
#include <cmath>
#include <string>

using emscripten::val;

namespace {

// Form2's window definition, in twips: the client area on the screen, its button, the rule
// under the button row and the picture box.
struct TwipRect {
    int left, top, width, height;
};
constexpr TwipRect form2Client{3090, 1665, 9255, 8655};
constexpr TwipRect command1Rect{8400, 0, 735, 375};
constexpr int line1X1 = 9120, line1X2 = 120, line1Y = 360;
constexpr TwipRect picture1Rect{120, 480, 9015, 8055};
constexpr double picture1Points = 11.25;
constexpr int buttonFontPixels = 12; // the toolkit's default font

} // namespace

void PageHelpWindow::load() {
    frame_ = dom::create("div", "frame");
    dom::setAttribute(frame_, "data-window", "Form2");
    dom::setAttribute(frame_, "role", "dialog");
    const std::string caption = std::string(page_text::helpCaptionStart) + attribution;
    dom::setAttribute(frame_, "aria-label", caption);

    val bar = dom::create("div", "titlebar");
    val title = dom::create("span", "caption");
    dom::setText(title, caption);
    bar.call<void>("appendChild", title);
    val closeBox = dom::create("button", "close");
    closeBox.set("type", std::string("button"));
    dom::setAttribute(closeBox, "data-control", "closeBox");
    dom::setAttribute(closeBox, "aria-label", page_text::close);
    dom::setAttribute(closeBox, "tabindex", "-1");
    dom::setText(closeBox, page_text::closeBox);
    bar.call<void>("appendChild", closeBox);
    frame_.call<void>("appendChild", bar);

    val form = dom::create("div", "window");
    dom::setAttribute(form, "data-control", "Form2");
    frame_.call<void>("appendChild", form);

    // In tab order: the button first, then the picture box.
    command1_ = dom::create("button");
    command1_.set("type", std::string("button"));
    dom::setAttribute(command1_, "data-control", "Command1");
    dom::setText(command1_, page_text::close);
    dom::setStyle(command1_, "fontSize", dom::pixels(buttonFontPixels));
    form.call<void>("appendChild", command1_);

    val line1 = dom::create("div", "line solid horizontal");
    dom::setAttribute(line1, "data-control", "Line1");
    dom::setAttribute(line1, "aria-hidden", "true");
    form.call<void>("appendChild", line1);

    picture1_ = dom::create("div", "printed");
    dom::setAttribute(picture1_, "data-control", "Picture1");
    dom::setAttribute(picture1_, "tabindex", "0");
    dom::setAttribute(picture1_, "role", "document");
    dom::setAttribute(picture1_, "aria-label", page_text::helpBody);
    const int fontPixels = static_cast<int>(std::lround(picture1Points * 96.0 / 72.0));
    dom::setStyle(picture1_, "fontSize", dom::pixels(fontPixels));
    // Each print moves down by the font's line height, as on the desktop.
    lineHeight_ = face_metrics::lineHeight(fontPixels);
    form.call<void>("appendChild", picture1_);
    dom::document()["body"].call<void>("appendChild", frame_);

    // The design size is the least. The embedded font may need more room than the one the
    // design was made for: the box then grows right and down by what every line needs whole,
    // with a margin, and the window, the button and the rule keep their places at its right
    // and bottom edges, as on the desktop.
    const int margin = lineHeight_ / 2;
    const int growRight = std::max(0, widestHelpLine() + margin - px(picture1Rect.width));
    const int growDown = std::max(0, lineHeight_ * static_cast<int>(kHelpLineCount) + margin -
                                         px(picture1Rect.height));
    const int width = px(form2Client.width) + growRight;
    dom::setStyle(form, "width", dom::pixels(width));
    dom::setStyle(form, "height", dom::pixels(px(form2Client.height) + growDown));
    dom::place(command1_, px(command1Rect.left) + growRight, px(command1Rect.top),
               px(command1Rect.width), px(command1Rect.height));
    dom::place(line1, px(line1X2), px(line1Y), px(line1X1) + growRight - px(line1X2), 1);
    dom::place(picture1_, px(picture1Rect.left), px(picture1Rect.top),
               px(picture1Rect.width) + growRight, px(picture1Rect.height) + growDown);

    // Where it goes on the page, and at what scale, is the page shell's: the browser is the
    // screen, and only the shell follows the screen's size.
}

int PageHelpWindow::widestHelpLine() const {
    val probe = dom::create("span");
    dom::setStyle(probe, "cssText", "position:absolute;visibility:hidden;white-space:pre");
    picture1_.call<void>("appendChild", probe);
    double widest = 0;
    for (const std::string& line : helpText()) {
        dom::setText(probe, line);
        widest = std::max(widest, probe.call<val>("getBoundingClientRect")["width"].as<double>());
    }
    probe.call<void>("remove");
    return static_cast<int>(std::ceil(widest));
}

void PageHelpWindow::show(int zIndex) {
    if (!isLoaded())
        load();
    raise(zIndex);
}

void PageHelpWindow::raise(int zIndex) {
    if (isLoaded())
        dom::setStyle(frame_, "zIndex", std::to_string(zIndex));
}

void PageHelpWindow::unload() {
    if (!isLoaded())
        return;
    frame_.call<void>("remove");
    frame_ = val::null();
    picture1_ = val::null();
    command1_ = val::null();
}

void PageHelpWindow::printHelpText() {
    if (!isLoaded())
        return;
    picture1_.set("textContent", std::string());
    for (const std::string& line : helpText()) {
        val printed = dom::create("div");
        dom::setStyle(printed, "height", dom::pixels(lineHeight_));
        dom::setStyle(printed, "lineHeight", dom::pixels(lineHeight_));
        dom::setText(printed, line);
        picture1_.call<void>("appendChild", printed);
    }
}

void PageHelpWindow::focusFirst() {
    if (isLoaded())
        command1_.call<void>("focus");
}
