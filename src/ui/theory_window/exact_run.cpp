// SPDX-FileCopyrightText: 2026 The parking-experiment authors
// SPDX-License-Identifier: MIT
#include "ui/theory_window/exact_run.h"

#include <QMetaObject>
#include <QPointer>

ExactRun::ExactRun(QObject* parent) : QObject(parent) {}

ExactRun::~ExactRun() {
    if (worker_.joinable())
        worker_.join();
}

void ExactRun::start(int rolls) {
    // The companion asks for one at a time, so the last one has ended.
    if (worker_.joinable())
        worker_.join();
    worker_ = std::thread([this, rolls] {
        theory::ExactResults results = theory::exactResults(rolls);
        QMetaObject::invokeMethod(
            this, [this, results = std::move(results)] { emit finished(results); },
            Qt::QueuedConnection);
    });
}
