// SPDX-FileCopyrightText: 2026 The parking-experiment authors
// SPDX-License-Identifier: MIT
#pragma once

#include <QPoint>
#include <QSize>
#include <QStringList>
#include <QWidget>

// A picture box into which text lines are printed, one under the other from the top left. What
// was printed since the last clear is drawn again whenever the box is painted.
class PictureBox final : public QWidget {
    Q_OBJECT
public:
    explicit PictureBox(QWidget* parent = nullptr);

    // Empties the box and moves the print position to the top left.
    void clear();
    // Prints one line at the print position, then moves the position to the start of the next.
    void print(const QString& line);

    QPoint printPosition() const;
    // The distance from one printed line to the next.
    int lineHeight() const;
    // Everything printed since the last clear, one entry per print.
    const QStringList& printedLines() const { return printed_; }
    // The size that shows `lines`, printed from the top, whole in this box's font.
    QSize extentOf(const QStringList& lines) const;

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    void printed();

    QStringList printed_;
};
