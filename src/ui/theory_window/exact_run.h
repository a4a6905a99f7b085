// SPDX-FileCopyrightText: 2026 The parking-experiment authors
// SPDX-License-Identifier: MIT
#pragma once

#include "theory/exact.h"

#include <QObject>

#include <thread>

// The exact figures worked out on a thread of their own, so that 200 rolls never hold up the
// window; the result arrives as a signal on the window's thread.
class ExactRun final : public QObject {
    Q_OBJECT

public:
    explicit ExactRun(QObject* parent = nullptr);
    ~ExactRun() override;

    void start(int rolls);

signals:
    void finished(const theory::ExactResults& results);

private:
    std::thread worker_;
};
