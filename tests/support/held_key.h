// SPDX-FileCopyrightText: 2026 The parking-experiment authors
// SPDX-License-Identifier: MIT
#pragma once

#include <QCoreApplication>
#include <QKeyEvent>
#include <QString>
#include <QWindow>

// A key held down in a window, as the window system reports it: one press, then the keyboard's
// auto-repeat, then the release, sent to the window as the window system's own key events are.
// On X11 each repeat is a release and a press of one time stamp, which Qt marks as repeats only
// when both have already arrived: `marked` says whether they came so.
inline quint64 nextKeyTime(quint64 step) {
    static quint64 time = 100000; // milliseconds, as the window system counts them
    return time += step;
}
inline void sendKey(QWindow* window, QEvent::Type type, Qt::Key key, bool repeat, quint64 time) {
    const QString text = key == Qt::Key_Space ? QStringLiteral(" ") : QStringLiteral("\r");
    QKeyEvent event(type, key, Qt::NoModifier, text, repeat);
    event.setTimestamp(time);
    QCoreApplication::sendEvent(window, &event);
}
// A fresh press or release: a hand is never as fast as the same millisecond.
inline void pressKey(QWindow* window, Qt::Key key) {
    sendKey(window, QEvent::KeyPress, key, false, nextKeyTime(40));
}
inline void releaseKey(QWindow* window, Qt::Key key) {
    sendKey(window, QEvent::KeyRelease, key, false, nextKeyTime(40));
}
inline void repeatKey(QWindow* window, Qt::Key key, int repeats, bool marked = true) {
    for (int i = 0; i < repeats; ++i) {
        const quint64 time = nextKeyTime(33); // 30 repeats a second
        sendKey(window, QEvent::KeyRelease, key, marked, time);
        sendKey(window, QEvent::KeyPress, key, marked, time);
    }
}
inline void holdKey(QWindow* window, Qt::Key key, int repeats, bool marked = true) {
    pressKey(window, key);
    repeatKey(window, key, repeats, marked);
    releaseKey(window, key);
}
