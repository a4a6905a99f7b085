// SPDX-FileCopyrightText: 2026 The parking-experiment authors
//
// SPDX-License-Identifier: MIT

// The floor for the start-up figure: a bare window of the main window's client size holding as
// many plain widgets of each kind, with nothing of the program in it. Ends after its first paint.

#include "first_paint.h"

#include <QApplication>
#include <QLabel>
#include <QPixmap>
#include <QPushButton>
#include <QWidget>

namespace {

// Fills the window left to right, ten cells to a row, the way controls cover the real face.
class Cells {
public:
    explicit Cells(QWidget& window) : window_(window) {}

    template <class W> W* add(W* widget, QSize size) {
        const int column = count_ % 10;
        const int row = count_ / 10;
        ++count_;
        widget->setParent(&window_);
        widget->setGeometry(column * 49, row * 36, size.width(), size.height());
        return widget;
    }

private:
    QWidget& window_;
    int count_ = 0;
};

QPixmap plainPixmap(QSize size, Qt::GlobalColor colour) {
    QPixmap pixmap(size);
    pixmap.fill(colour);
    return pixmap;
}

} // namespace

int main(int argc, char* argv[]) {
    QApplication application(argc, argv);
    QApplication::setQuitOnLastWindowClosed(false);

    QWidget window;
    window.setWindowTitle(QStringLiteral("bench_startup_floor"));
    window.setFixedSize(490, 608);
    Cells cells(window);

    for (int i = 1; i <= 21; ++i)
        cells.add(new QPushButton(QStringLiteral("ボタン%1").arg(i)), {45, 24});
    // 19 captions, 40 roll record cells and 40 record numbers.
    for (int i = 1; i <= 99; ++i)
        cells.add(new QLabel(QStringLiteral("目%1").arg(i)), {45, 18});
    // Twelve car pictures, hidden at start-up, and six die faces of which only the first shows.
    const QPixmap car = plainPixmap({22, 32}, Qt::blue);
    for (int i = 1; i <= 12; ++i) {
        auto* picture = cells.add(new QLabel, {22, 32});
        picture->setPixmap(car);
        picture->setVisible(false);
    }
    const QPixmap die = plainPixmap({32, 32}, Qt::red);
    for (int i = 1; i <= 6; ++i) {
        auto* picture = cells.add(new QLabel, {32, 32});
        picture->setPixmap(die);
        picture->setVisible(i == 1);
    }
    for (int i = 1; i <= 17; ++i) {
        auto* line = cells.add(new QWidget, {40, 2});
        line->setAutoFillBackground(true);
        QPalette palette = line->palette();
        palette.setColor(QPalette::Window, Qt::black);
        line->setPalette(palette);
    }

    QuitAfterFirstPaint quit(window);
    window.show();
    return QApplication::exec();
}
