#pragma once

#include <QLabel>

// A label that fills its rectangle with its back colour itself. Left to the toolkit (auto-fill),
// every label would count as an opaque child, and each die tick's repaint would recompute the
// window's opaque region over more than a hundred of them.
class LabelControl final : public QLabel {
    Q_OBJECT

public:
    using QLabel::QLabel;

protected:
    void paintEvent(QPaintEvent* event) override;
};
