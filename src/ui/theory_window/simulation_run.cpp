// SPDX-FileCopyrightText: 2026 The parking-experiment authors
// SPDX-License-Identifier: MIT
#include "ui/theory_window/simulation_run.h"

// Runs the simulation on a worker thread while a timer on the owner's thread reads the shared
// progress and done flag, and emits the signals from there.
SimulationRun::SimulationRun(QObject* parent) : QObject(parent) {
    poll_.setInterval(30);
    connect(&poll_, &QTimer::timeout, this, &SimulationRun::poll);
}

SimulationRun::~SimulationRun() {
    progress_.cancel = true;
    stopWorker();
}

void SimulationRun::start(const theory::SimulationRequest& request) {
    // Joined before the reset below, since a running worker still uses these members.
    stopWorker();
    request_ = request;
    progress_.experimentsDone = 0;
    progress_.cancel = false;
    done_ = false;
    worker_ = std::thread([this] {
        result_ = theory::simulate(request_, &progress_);
        done_ = true;
    });
    poll_.start();
}

void SimulationRun::cancel() { progress_.cancel = true; }

void SimulationRun::poll() {
    const auto done = progress_.experimentsDone.load();
    emit progressed(done);
    if (!done_)
        return;
    // Joining first lets a handler of finished start the next run.
    stopWorker();
    emit finished(result_);
}

void SimulationRun::stopWorker() {
    poll_.stop();
    if (worker_.joinable())
        worker_.join();
}
