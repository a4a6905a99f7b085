// SPDX-FileCopyrightText: 2026 The parking-experiment authors
// SPDX-License-Identifier: MIT
#pragma once

#include <emscripten/val.h>

#include <string_view>

// A polite live region outside the windows, seen by no one: a screen reader says each text
// put into it once the user's own action has been read out.
class PageLiveRegion {
public:
    PageLiveRegion();

    // Says the text, also when it is the same as the last one (a counter's ↓ at 0).
    void say(std::string_view text);
    // Takes the region out of the page, at the end of the run.
    void remove();

private:
    emscripten::val region_;
};
