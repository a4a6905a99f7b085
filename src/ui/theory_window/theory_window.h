// SPDX-FileCopyrightText: 2026 The parking-experiment authors
// SPDX-License-Identifier: MIT
#pragma once

#include "theory/exact.h"
#include "theory/monte_carlo.h"
#include "theory/replay.h"

#include <QTimer>
#include <QWidget>

#include <optional>

class DistributionChart;
class QComboBox;
class QLabel;
class QLineEdit;
class QProgressBar;
class QPushButton;
class QSpinBox;
class QTableWidget;
class SimulationRun;

// The teacher's window: what theory expects of a class, where the class's own counts lie,
// a replay of its record, and a simulation of many classes drawn over the exact answer.
class TheoryWindow final : public QWidget {
    Q_OBJECT

public:
    static constexpr std::int64_t simulatedClasses = 10000;

    explicit TheoryWindow(QWidget* parent = nullptr);
    ~TheoryWindow() override;

    // Writing the files; the buttons ask for a name first. False when writing failed.
    bool saveChartsAs(const QString& path) const;
    bool saveTablesAs(const QString& path) const;

    // For tests and the screenshot tool, which work the window as a user would.
    QSpinBox* rollsBox() const { return rolls_; }
    QComboBox* laneRuleBox() const { return laneRule_; }
    QSpinBox* fixedCountBox() const { return fixedCount_; }
    QSpinBox* freeCountBox() const { return freeCount_; }
    QLineEdit* facesEdit() const { return faces_; }
    QTableWidget* replayTable() const { return replayTable_; }
    QTableWidget* comparisonTable() const { return comparisonTable_; }
    QLabel* replayStatus() const { return replayStatus_; }
    QLabel* fixedMark() const { return fixedMark_; }
    QLabel* freeMark() const { return freeMark_; }
    QPushButton* simulateButton() const { return simulate_; }
    QPushButton* cancelButton() const { return cancel_; }
    QProgressBar* progressBar() const { return progress_; }
    DistributionChart* fixedChart() const { return fixedChart_; }
    DistributionChart* freeChart() const { return freeChart_; }
    const theory::ExactResults& exact() const { return exact_; }
    // Recomputes at once instead of after the short pause that typing in the box waits for.
    void recomputeNow();

private:
    void buildControls();
    void recompute();
    void showFreeRule();
    void showClassCounts();
    void showReplay();
    void startSimulation();
    void simulationFinished(const theory::SimulationResult& result);
    void showSimulated();
    void askToSave(const QString& title, const QString& suggestion, const QString& filter,
                   bool (TheoryWindow::*save)(const QString&) const);
    theory::LaneRule laneRule() const;

    QSpinBox* rolls_;
    QComboBox* laneRule_;
    DistributionChart* fixedChart_;
    DistributionChart* freeChart_;
    QWidget* charts_;
    QLabel* fixedMark_;
    QLabel* freeMark_;
    QSpinBox* fixedCount_;
    QSpinBox* freeCount_;
    QLineEdit* faces_;
    QLabel* replayStatus_;
    QTableWidget* replayTable_;
    QTableWidget* comparisonTable_;
    QPushButton* simulate_;
    QPushButton* cancel_;
    QProgressBar* progress_;
    QLabel* simulationStatus_;
    QPushButton* saveCharts_;
    QPushButton* saveTables_;

    QTimer recomputeSoon_;
    SimulationRun* simulation_;
    theory::ExactResults exact_;
    std::vector<theory::ReplayRow> replayRows_;
    std::optional<theory::SimulationResult> simulated_;
    std::uint64_t nextSeed_ = 1;
    std::uint64_t simulatedSeed_ = 0;
};
