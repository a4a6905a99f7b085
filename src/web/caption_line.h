// SPDX-FileCopyrightText: 2026 The parking-experiment authors
// SPDX-License-Identifier: MIT
#pragma once

#include <algorithm>

// Where a label's caption line lies, as the desktop paints it, in plain arithmetic (rows of the
// label, 0 at its top): the baseline the face's ascent below the contents' top, moved just
// enough to keep the caption's ink inside the contents. The baseline row is the first row below
// the ink that stands on it; ink `above` rows high reaches up to row baseline - above, ink
// `below` rows deep down to row baseline + below - 1.
struct CaptionInk {
    int above; // rows above the baseline
    int below; // rows below it
};

// How far (down positive) the baseline lies from where the ascent alone puts it, in a label
// `height` rows high with a border of `frame` rows (0 or 1) on each side.
constexpr int captionShift(int height, int frame, int ascent, CaptionInk ink) {
    const int top = frame;
    const int bottom = height - 1 - frame; // the contents' last row
    const int normal = top + ascent;
    // Up until the lowest ink lies on the last row, then down until the highest lies on the
    // first: a caption too tall for both keeps its top.
    int baseline = std::min(normal, bottom - (ink.below - 1));
    baseline = std::max(baseline, top + ink.above);
    return baseline - normal;
}
