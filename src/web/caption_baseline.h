// SPDX-FileCopyrightText: 2026 The parking-experiment authors
// SPDX-License-Identifier: MIT
#pragma once

#include <emscripten/val.h>

#include <map>
#include <string>
#include <string_view>

struct ControlDef;

// Where a label's caption line lies, as the desktop paints it: the baseline at the contents'
// top plus the face's ascent, moved just enough to keep the caption's ink inside the contents.
// The ink is the union of its glyphs' ink, measured on a canvas once per glyph and font.
class CaptionBaseline {
public:
    // How far (in pixels, down positive) the baseline lies from where a line of normal
    // height puts it; 0 until the faces are in, as a fallback face's ink says nothing.
    int shift(const ControlDef& label, std::string_view caption);
    // The font size in pixels at which `caption` fits inside the label's contents: the label's
    // own, or where the caption is wider (a counter of four or five digits), the largest that
    // fits. The label's own until the faces are in.
    int fittingPixels(const ControlDef& label, std::string_view caption);
    // The label's own font size in pixels.
    static int designPixels(const ControlDef& label);
    // The line height (CSS) that moves a line of normal height by that shift.
    static std::string lineHeight(const ControlDef& label, int shift);
    // The page's own face has come in place of a fallback: measure again, in these families.
    void fontsLoaded(std::string families);

private:
    struct Ink {
        int above; // rows above the baseline
        int below; // rows below it
    };
    Ink inkOf(const std::string& font, std::string_view glyph);
    double widthOf(const std::string& font, std::string_view caption);
    std::string fontOf(const ControlDef& label, int pixels) const;

    bool ready_ = false;
    emscripten::val context_ = emscripten::val::null();
    std::string contextFont_; // the font context_ measures in
    std::string families_ = "\"Page Gothic\", sans-serif";
    std::map<std::string, Ink, std::less<>> glyphs_; // by font and glyph
};
