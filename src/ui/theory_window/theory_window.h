// SPDX-FileCopyrightText: 2026 The parking-experiment authors
// SPDX-License-Identifier: MIT
#pragma once

#include "ui/theory_window/companion_state.h"

#include <QTimer>
#include <QWidget>

class DistributionChart;
class LaneRuleBox;
class QApplication;
class QLabel;
class QLineEdit;
class QPlainTextEdit;
class QProgressBar;
class QPushButton;
class QSpinBox;
class QTableWidget;
class QTabWidget;
class SimulationRun;

// The teacher's window: what theory expects of a class, where the class's own counts lie,
// a replay of its record, and a simulation of many classes drawn over the exact answer.
// Every view is drawn from `state()`; the controls only report what the teacher did.
class TheoryWindow final : public QWidget {
    Q_OBJECT

public:
    static constexpr std::int64_t simulatedClasses = 10000;

    explicit TheoryWindow(QWidget* parent = nullptr);
    ~TheoryWindow() override;

    // Writing the files; the buttons ask for a name first. False when writing failed.
    bool saveChartsAs(const QString& path) const;
    bool saveTablesAs(const QString& path) const;
    bool saveGroupsAs(const QString& path) const;

    const CompanionState& state() const { return state_; }

    // For tests and the screenshot tool, which work the window as a user would.
    QSpinBox* rollsBox() const { return rolls_; }
    LaneRuleBox* laneRuleBox() const { return laneRule_; }
    QSpinBox* fixedCountBox() const { return fixedCount_; }
    QSpinBox* freeCountBox() const { return freeCount_; }
    QLineEdit* facesEdit() const { return faces_; }
    QTableWidget* replayTable() const { return replayTable_; }
    QTableWidget* comparisonTable() const { return comparisonTable_; }
    QLabel* replayStatus() const { return replayStatus_; }
    QLabel* replayReadings() const { return replayReadings_; }
    QPlainTextEdit* groupsEdit() const { return groupsEdit_; }
    QLabel* groupsStatus() const { return groupsStatus_; }
    QPushButton* saveGroupsButton() const { return saveGroups_; }
    QTabWidget* classTabs() const { return classTabs_; }
    QLabel* fixedMark() const { return fixedMark_; }
    QLabel* freeMark() const { return freeMark_; }
    QLabel* simulationStatus() const { return simulationStatus_; }
    QPushButton* simulateButton() const { return simulate_; }
    QPushButton* cancelButton() const { return cancel_; }
    QPushButton* saveChartsButton() const { return saveCharts_; }
    QPushButton* saveTablesButton() const { return saveTables_; }
    QProgressBar* progressBar() const { return progress_; }
    DistributionChart* fixedChart() const { return fixedChart_; }
    DistributionChart* freeChart() const { return freeChart_; }
    const theory::ExactResults& exact() const { return state_.exact; }
    // Recomputes at once instead of after the short pause that typing in the box waits for.
    void recomputeNow();

private:
    void buildControls();
    void connectControls();
    void catchUp();
    void startSimulation();
    void simulationFinished(const theory::SimulationResult& result);
    void askToSave(const QString& title, const QString& suggestion, const QString& filter,
                   bool (TheoryWindow::*save)(const QString&) const);

    // The views, each drawn from the state alone.
    void render();
    void renderSettings();
    void renderCharts();
    void renderReplay();
    void renderGroups();
    void renderComparison();
    void renderSimulation();

    CompanionState state_;

    QSpinBox* rolls_;
    LaneRuleBox* laneRule_;
    DistributionChart* fixedChart_;
    DistributionChart* freeChart_;
    QWidget* charts_;
    QLabel* legend_;
    QLabel* fixedMark_;
    QLabel* freeMark_;
    QSpinBox* fixedCount_;
    QSpinBox* freeCount_;
    QTabWidget* classTabs_;
    QLineEdit* faces_;
    QLabel* replayStatus_;
    QLabel* replayReadings_;
    QPlainTextEdit* groupsEdit_;
    QLabel* groupsStatus_;
    QPushButton* saveGroups_;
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
};

// What the companion's program sets up before its window: the toolkit's own texts (the
// buttons and labels of the file dialog and the message boxes) in Japanese like the window's,
// and the window's faces for Japanese text in them.
void prepareCompanionApplication(QApplication& application);
