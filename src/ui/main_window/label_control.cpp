#include "ui/main_window/label_control.h"

#include <QPainter>
#include <QPaintEvent>

void LabelControl::paintEvent(QPaintEvent* event) {
    {
        QPainter painter(this);
        painter.fillRect(event->rect(), palette().color(QPalette::Window));
    }
    QLabel::paintEvent(event);
}
