// SPDX-FileCopyrightText: 2026 The parking-experiment authors
// SPDX-License-Identifier: MIT
#include "web/dom.h"

namespace dom {

// Wraps the browser calls that create and change the page's elements. A val is a handle to the
// real element, so a setter takes effect at once, but an element from create stays out of the page
// until the caller appends it.
val document() { return val::global("document"); }

val create(const char* tag, std::string_view className) {
    val element = document().call<val>("createElement", std::string(tag));
    if (!className.empty())
        element.set("className", std::string(className));
    return element;
}

// Replaces all the element's children, so anything to be appended has to come afterwards; markup
// in the text is shown literally.
void setText(val& element, std::string_view utf8) { element.set("textContent", std::string(utf8)); }

void setAttribute(val& element, const char* name, std::string_view value) {
    element.call<void>("setAttribute", std::string(name), std::string(value));
}

void setStyle(val& element, const char* property, std::string_view value) {
    element["style"].set(property, std::string(value));
}

namespace {
// The design's pixels times one of the shell's factors.
std::string times(int value, const char* factor) {
    // 120 with --box gives "calc(120px*var(--box))", so the browser applies the factor itself.
    return "calc(" + std::to_string(value) + "px*var(" + factor + "))";
}
} // namespace

std::string boxLength(int value) { return times(value, "--box"); }

std::string textLength(int value) { return times(value, "--text"); }

void place(val& element, int left, int top, int width, int height) {
    val style = element["style"];
    style.set("left", boxLength(left));
    style.set("top", boxLength(top));
    style.set("width", boxLength(width));
    style.set("height", boxLength(height));
}

std::string cssColour(unsigned rgb) {
    constexpr char digits[] = "0123456789ABCDEF";
    std::string text = "#";
    // Takes four bits at a time from the highest down, keeping leading zeros: 0x00FF80 gives
    // "#00FF80". Bits above the lowest 24 are ignored.
    for (int shift = 20; shift >= 0; shift -= 4)
        text += digits[(rgb >> shift) & 0xF];
    return text;
}

} // namespace dom
