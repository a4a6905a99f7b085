// SPDX-FileCopyrightText: 2026 The parking-experiment authors
//
// SPDX-License-Identifier: MIT

#pragma once

#include <QFont>

// The window font at a point size of the window definition. The definition lays controls out
// in pixels of a 96-dpi screen, so the size is fixed in those pixels too and the text fits its
// control whatever logical dpi the screen reports. "ＭＳ Ｐゴシック" is rarely installed
// outside Windows; IPAPGothic has the same metrics. Glyphs are drawn unhinted, so they keep
// those design widths (and each new size of glyph costs a fraction of the time to prepare).
QFont formFont(double points, bool bold = false);

// Gives the toolkit's default font (the help window's button, the message boxes) the window
// fonts' proportional faces for the Japanese text it has no glyphs for, so that all Japanese
// text of the program has the one look. Its own face stays the default. Call once, after the
// application object is made and before any window.
void useFormFacesForJapanese();

// Without any face that has Japanese glyphs every caption is a row of boxes, and nothing on
// the screen says why: then says on standard error, in Japanese and in English, which Debian
// package gives one. Call once, after the application object is made.
void tellIfNoJapaneseFont(const char* programName);
