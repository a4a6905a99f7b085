// SPDX-FileCopyrightText: 2026 The parking-experiment authors
// SPDX-License-Identifier: MIT
#include "web/dom.h"

namespace dom {

// Builds and styles page elements through emscripten::val handles. A handle refers to the live
// JavaScript object, so a change made through one shows wherever that element is used. String
// views are copied into std::string first, the type embind turns into a JavaScript string.
val document() { return val::global("document"); }

val create(const char* tag, std::string_view className) {
    val element = document().call<val>("createElement", std::string(tag));
    if (!className.empty())
        element.set("className", std::string(className));
    return element;
}

void setText(val& element, std::string_view utf8) { element.set("textContent", std::string(utf8)); }

void setAttribute(val& element, const char* name, std::string_view value) {
    element.call<void>("setAttribute", std::string(name), std::string(value));
}

void setStyle(val& element, const char* property, std::string_view value) {
    element["style"].set(property, std::string(value));
}

std::string pixels(int value) { return std::to_string(value) + "px"; }

void place(val& element, int left, int top, int width, int height) {
    val style = element["style"];
    style.set("left", pixels(left));
    style.set("top", pixels(top));
    style.set("width", pixels(width));
    style.set("height", pixels(height));
}

// Works from the top hex digit down: shift 20 picks bits 20 to 23, shift 0 the last four. 0xFF8000
// gives "#FF8000", and 0x80 keeps its leading zeros as "#000080"; bits above 23 are ignored.
std::string cssColour(unsigned rgb) {
    constexpr char digits[] = "0123456789ABCDEF";
    std::string text = "#";
    for (int shift = 20; shift >= 0; shift -= 4)
        text += digits[(rgb >> shift) & 0xF];
    return text;
}

} // namespace dom
