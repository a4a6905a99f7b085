// SPDX-FileCopyrightText: 2026 The parking-experiment authors
// SPDX-License-Identifier: MIT
#pragma once

#include "theory/monte_carlo.h"

#include <QObject>
#include <QTimer>

#include <atomic>
#include <thread>

// A simulation on a thread of its own, so the window stays responsive; its progress and its
// end arrive as signals on the window's thread.
class SimulationRun final : public QObject {
    Q_OBJECT

public:
    explicit SimulationRun(QObject* parent = nullptr);
    ~SimulationRun() override;

    // A run cancelled a moment ago ends first.
    void start(const theory::SimulationRequest& request);
    void cancel();

signals:
    void progressed(std::int64_t experimentsDone);
    // Also after a cancel, with `cancelled` set.
    void finished(const theory::SimulationResult& result);

private:
    void poll();
    void stopWorker();

    theory::SimulationRequest request_;
    theory::SimulationProgress progress_;
    theory::SimulationResult result_;
    std::atomic<bool> done_{false};
    std::thread worker_;
    QTimer poll_;
};
