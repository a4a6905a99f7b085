// SPDX-FileCopyrightText: 2026 The parking-experiment authors
//
// SPDX-License-Identifier: MIT

#include "ui/common/command_button.h"

#include <QKeyEvent>

void CommandButton::keyPressEvent(QKeyEvent* event) {
    const bool enter = event->key() == Qt::Key_Return || event->key() == Qt::Key_Enter;
    // Repeats of a held key and Enter with Shift, Ctrl or Alt go to QPushButton; the keypad's
    // Enter carries KeypadModifier, so that bit is ignored.
    if (enter && !event->isAutoRepeat() && (event->modifiers() & ~Qt::KeypadModifier) == 0) {
        click();
        event->accept();
        return;
    }
    QPushButton::keyPressEvent(event);
}
