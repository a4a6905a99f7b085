// SPDX-FileCopyrightText: 2026 The parking-experiment authors
// SPDX-License-Identifier: MIT
#pragma once

#include <QString>
#include <QTest>
#include <QWindow>

// A key held down in a window, as the window system reports it: one press, then the keyboard's
// auto-repeat (on X11 a release and a press, both marked as repeats, per repeat), through the
// same path as the window system's own key events.
inline void pressKey(QWindow* window, Qt::Key key, bool repeat = false) {
    const QString text = key == Qt::Key_Space ? QStringLiteral(" ") : QStringLiteral("\r");
    QTest::simulateEvent(window, true, key, Qt::NoModifier, text, repeat);
}
inline void releaseKey(QWindow* window, Qt::Key key, bool repeat = false) {
    const QString text = key == Qt::Key_Space ? QStringLiteral(" ") : QStringLiteral("\r");
    QTest::simulateEvent(window, false, key, Qt::NoModifier, text, repeat);
}
inline void repeatKey(QWindow* window, Qt::Key key, int repeats) {
    for (int i = 0; i < repeats; ++i) {
        releaseKey(window, key, true);
        pressKey(window, key, true);
    }
}
inline void holdKey(QWindow* window, Qt::Key key, int repeats) {
    pressKey(window, key);
    repeatKey(window, key, repeats);
    releaseKey(window, key);
}
