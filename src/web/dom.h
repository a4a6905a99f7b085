// SPDX-FileCopyrightText: 2026 The parking-experiment authors
// SPDX-License-Identifier: MIT
#pragma once

#include <emscripten/val.h>

#include <string>
#include <string_view>

// The few DOM operations the page is built with. Strings cross as UTF-8.
namespace dom {

using emscripten::val;

val document();
// A new element of the tag, with the class attribute when one is given.
val create(const char* tag, std::string_view className = {});
void setText(val& element, std::string_view utf8);
void setAttribute(val& element, const char* name, std::string_view value);
// Places an absolutely positioned element, in CSS pixels.
void place(val& element, int left, int top, int width, int height);
void setStyle(val& element, const char* property, std::string_view value);
std::string cssColour(unsigned rgb);
// A length of a window, and one of a text in it (its size, its line's height), as designed in
// CSS px: the page's shell multiplies each by its own factor (--box, --text), which is 1 unless
// the browser enlarges text. A text zoom enlarges a text's lengths itself, not the window's.
std::string boxLength(int value);
std::string textLength(int value);

} // namespace dom
