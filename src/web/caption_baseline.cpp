// SPDX-FileCopyrightText: 2026 The parking-experiment authors
// SPDX-License-Identifier: MIT
#include "web/caption_baseline.h"

#include "web/caption_line.h"

#include "ui/shared/form1_definition.h"
#include "ui/shared/twips.h"
#include "web/dom.h"
#include "web/face_metrics.h"

#include <algorithm>
#include <cmath>

using emscripten::val;

namespace {

using face_metrics::ascent;
using face_metrics::descent;

int fontPixels(const ControlDef& label) {
    const double points = label.points > 0 ? label.points : form1Window().points;
    return pointPixels(points);
}

// The length of the UTF-8 sequence a byte starts.
std::size_t sequenceLength(unsigned char lead) {
    if (lead >= 0xF0)
        return 4;
    if (lead >= 0xE0)
        return 3;
    return lead >= 0xC0 ? 2 : 1;
}

} // namespace

int CaptionBaseline::shift(const ControlDef& label, std::string_view caption) {
    if (!ready_ || caption.empty())
        return 0;
    const int pixels = fontPixels(label);
    const std::string font =
        std::string(label.bold ? "700 " : "") + dom::pixels(pixels) + " " + families_;
    Ink ink{0, 0};
    for (std::size_t i = 0; i < caption.size();) {
        const std::size_t length =
            std::min(sequenceLength(static_cast<unsigned char>(caption[i])), caption.size() - i);
        const Ink glyph = inkOf(font, caption.substr(i, length));
        ink.above = std::max(ink.above, glyph.above);
        ink.below = std::max(ink.below, glyph.below);
        i += length;
    }
    // Rows of the label box; the contents lie inside the border.
    return captionShift(px(label.rect.height), label.border ? 1 : 0, ascent(pixels),
                        {ink.above, ink.below});
}

int CaptionBaseline::designPixels(const ControlDef& label) { return fontPixels(label); }

std::string CaptionBaseline::fontOf(const ControlDef& label, int pixels) const {
    return std::string(label.bold ? "700 " : "") + dom::pixels(pixels) + " " + families_;
}

int CaptionBaseline::fittingPixels(const ControlDef& label, std::string_view caption) {
    int pixels = fontPixels(label);
    if (!ready_ || caption.empty())
        return pixels;
    const int room = px(label.rect.width) - 2 * (label.border ? 1 : 0);
    const double wanted = widthOf(fontOf(label, pixels), caption);
    if (wanted <= room)
        return pixels;
    // Scaled by the ratio, then down a pixel at a time: glyph widths do not scale exactly.
    pixels = std::max(1, static_cast<int>(pixels * room / wanted));
    while (pixels > 1 && widthOf(fontOf(label, pixels), caption) > room)
        --pixels;
    return pixels;
}

double CaptionBaseline::widthOf(const std::string& font, std::string_view caption) {
    if (context_.isNull())
        context_ = dom::create("canvas").call<val>("getContext", std::string("2d"));
    if (font != contextFont_) {
        context_.set("font", font);
        contextFont_ = font;
    }
    const val metrics = context_.call<val>("measureText", std::string(caption));
    // The ink counts as well as the advance: a bold glyph may reach past its advance.
    const double ink = metrics["actualBoundingBoxLeft"].as<double>() +
                       metrics["actualBoundingBoxRight"].as<double>();
    return std::ceil(std::max(metrics["width"].as<double>(), ink));
}

std::string CaptionBaseline::lineHeight(const ControlDef& label, int shift) {
    if (shift == 0)
        return "normal";
    const int pixels = fontPixels(label);
    // Half the leading lies above the line's ascent.
    return dom::pixels(ascent(pixels) + descent(pixels) + 2 * shift);
}

void CaptionBaseline::fontsLoaded(std::string families) {
    if (!families.empty())
        families_ = std::move(families);
    glyphs_.clear();
    contextFont_.clear();
    ready_ = true;
}

CaptionBaseline::Ink CaptionBaseline::inkOf(const std::string& font, std::string_view glyph) {
    std::string key = font;
    key.append("\n").append(glyph);
    if (const auto found = glyphs_.find(key); found != glyphs_.end())
        return found->second;
    if (context_.isNull())
        context_ = dom::create("canvas").call<val>("getContext", std::string("2d"));
    // Setting the font parses it anew, which cost more than the measuring: set only when it
    // changes (the glyphs of one caption share their font).
    if (font != contextFont_) {
        context_.set("font", font);
        contextFont_ = font;
    }
    const val metrics = context_.call<val>("measureText", std::string(glyph));
    const double above = metrics["actualBoundingBoxAscent"].as<double>();
    const double below = metrics["actualBoundingBoxDescent"].as<double>();
    const Ink ink{static_cast<int>(std::ceil(above)), static_cast<int>(std::ceil(below))};
    glyphs_.emplace(std::move(key), ink);
    return ink;
}
