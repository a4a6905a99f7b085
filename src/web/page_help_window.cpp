// SPDX-FileCopyrightText: 2026 The parking-experiment authors
// SPDX-License-Identifier: MIT
#include "web/page_help_window.h"

#include "ui/shared/form2_definition.h"
#include "ui/shared/help_text.h"
#include "ui/shared/texts.h"
#include "ui/shared/twips.h"
#include "web/dom.h"
#include "web/face_metrics.h"

#include <algorithm>
#include <cmath>
#include <string>

using emscripten::val;

namespace {

// Builds the help window out of DOM elements, sizes it around the measured help text, and tears it
// down again. Showing it loads the elements only when none exist, then sets the stacking order;
// printing the text and giving the focus are separate calls that do nothing while it is unloaded.
// The frame handle doubles as the loaded flag, and the line height found while loading is used
// again for each printed row.
constexpr int buttonFontPixels = 12; // the toolkit's default font

} // namespace

void PageHelpWindow::load() {
    frame_ = dom::create("div", "frame");
    dom::setAttribute(frame_, "data-window", "Form2");
    dom::setAttribute(frame_, "role", "dialog");
    const Form2Def& def = form2Window();
    const std::string& caption = def.caption;
    dom::setAttribute(frame_, "aria-label", caption);

    val bar = dom::create("div", "titlebar");
    val title = dom::create("span", "caption");
    dom::setText(title, caption);
    bar.call<void>("appendChild", title);
    val closeBox = dom::create("button", "close");
    closeBox.set("type", std::string("button"));
    dom::setAttribute(closeBox, "data-control", "closeBox");
    dom::setAttribute(closeBox, "data-closes-window", "");
    dom::setAttribute(closeBox, "aria-label", ui_texts::closeBoxName);
    dom::setAttribute(closeBox, "tabindex", "-1");
    dom::setText(closeBox, ui_texts::closeBox);
    bar.call<void>("appendChild", closeBox);
    frame_.call<void>("appendChild", bar);

    val form = dom::create("div", "window");
    dom::setAttribute(form, "data-control", "Form2");
    frame_.call<void>("appendChild", form);

    // In tab order: the button first, then the picture box.
    command1_ = dom::create("button");
    command1_.set("type", std::string("button"));
    dom::setAttribute(command1_, "data-control", "Command1");
    dom::setAttribute(command1_, "data-closes-window", "");
    dom::setText(command1_, def.command1Caption);
    dom::setStyle(command1_, "fontSize", dom::textLength(buttonFontPixels));
    form.call<void>("appendChild", command1_);

    val line1 = dom::create("div", "line solid horizontal");
    dom::setAttribute(line1, "data-control", "Line1");
    dom::setAttribute(line1, "aria-hidden", "true");
    form.call<void>("appendChild", line1);

    picture1_ = dom::create("div", "printed");
    dom::setAttribute(picture1_, "data-control", "Picture1");
    dom::setAttribute(picture1_, "tabindex", "0");
    dom::setAttribute(picture1_, "role", "document");
    dom::setAttribute(picture1_, "aria-label", ui_texts::helpBodyName);
    const int fontPixels = pointPixels(def.picture1Points);
    dom::setStyle(picture1_, "fontSize", dom::textLength(fontPixels));
    // Each print moves down by the font's line height, as on the desktop.
    lineHeight_ = face_metrics::lineHeight(fontPixels);
    form.call<void>("appendChild", picture1_);
    dom::document()["body"].call<void>("appendChild", frame_);

    // Every help line whole in the embedded font, which may need more room than the one the
    // design was made for (see layOutForm2).
    const Form2Layout layout =
        layOutForm2(widestHelpLine(), lineHeight_ * static_cast<int>(kHelpLineCount), lineHeight_);
    const int width = layout.client.width;
    dom::setStyle(form, "width", dom::boxLength(width));
    dom::setStyle(form, "height", dom::boxLength(layout.client.height));
    dom::place(command1_, layout.command1.left, layout.command1.top, layout.command1.width,
               layout.command1.height);
    dom::place(line1, layout.line1Left, layout.line1Y, layout.line1Right - layout.line1Left, 1);
    dom::place(picture1_, layout.picture1.left, layout.picture1.top, layout.picture1.width,
               layout.picture1.height);

    // Where it goes on the page, and at what scale, is the page shell's: the browser is the
    // screen, and only the shell follows the screen's size.
}

double PageHelpWindow::boxFactor() {
    const val factor = val::module_property("boxFactor")();
    return factor.isNumber() && factor.as<double>() > 0 ? factor.as<double>() : 1.0;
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
    // Measured as drawn, where the browser may enlarge text; the window's lengths are written
    // as designed, and the shell enlarges them by as much.
    return static_cast<int>(std::ceil(widest / boxFactor()));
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
    // isLoaded tests this handle, so setting it to null is what makes the next show build a new
    // window.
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
        dom::setStyle(printed, "height", dom::boxLength(lineHeight_));
        dom::setStyle(printed, "lineHeight", dom::textLength(lineHeight_));
        dom::setText(printed, line);
        picture1_.call<void>("appendChild", printed);
    }
}

void PageHelpWindow::focusFirst() {
    if (isLoaded())
        command1_.call<void>("focus");
}
