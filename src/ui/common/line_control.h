// SPDX-FileCopyrightText: 2026 The parking-experiment authors
//
// SPDX-License-Identifier: MIT

#pragma once

#include <QWidget>

// A straight horizontal or vertical line in the window-text colour: 1 pixel solid, 1 pixel
// dotted, or 5 pixels solid. It occupies just the pixels it draws and lets clicks through.
class LineControl final : public QWidget {
    Q_OBJECT

public:
    enum class Style { Solid, Dotted, Thick5 };

    // From (x1, y1) to (x2, y2) in pixels of the parent; the end point is not drawn.
    LineControl(QPoint from, QPoint to, Style style, QWidget* parent);

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    Style style_;
    bool horizontal_;
};
