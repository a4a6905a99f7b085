// SPDX-FileCopyrightText: 2026 The parking-experiment authors
//
// SPDX-License-Identifier: MIT

#pragma once

#include <QImage>
#include <QLabel>

// Shows one stored picture at its own pixel size and reports clicks. On a screen with a
// device pixel ratio above 1 the picture is enlarged pixel for pixel, never blurred.
// Being a label with a pixmap, it reads as a graphic to assistive technology.
class PictureControl final : public QLabel {
    Q_OBJECT

public:
    PictureControl(const QImage& picture, QWidget* parent);

signals:
    void clicked();

protected:
    void paintEvent(QPaintEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;

private:
    QImage picture_;
    bool pressed_ = false;
};
