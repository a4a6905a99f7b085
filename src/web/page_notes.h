// SPDX-FileCopyrightText: 2026 The parking-experiment authors
// SPDX-License-Identifier: MIT
#pragma once

#include <emscripten/val.h>

#include <string_view>

// What the page says about itself, outside its window: that this browser keeps no record, or
// keeps one of another version. A note stays until the page is closed; the box comes at the
// first one and the page's layout places it beside the window.
class PageNotes {
public:
    // name: the note's data-note, by which it is found again.
    void say(std::string_view name, std::string_view text);

private:
    emscripten::val box_ = emscripten::val::null();
};
