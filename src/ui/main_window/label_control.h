// SPDX-FileCopyrightText: 2026 The parking-experiment authors
//
// SPDX-License-Identifier: MIT

#pragma once

#include <QLabel>

// A label that paints itself: its back colour, its border and its one-line caption. Left to
// the toolkit (auto-fill), every label would count as an opaque child, and each die tick's
// repaint would recompute the window's opaque region over more than a hundred of them; and
// QLabel would indent a bordered caption by half an "x" and cut the bottoms of its glyphs.
class LabelControl final : public QLabel {
    Q_OBJECT

public:
    using QLabel::QLabel;

    // The label's font, or where `caption` would be wider than `width` pixels, the same face
    // at the largest pixel size at which it is not.
    QFont fittingFont(const QString& caption, int width) const;

protected:
    void paintEvent(QPaintEvent* event) override;
};
