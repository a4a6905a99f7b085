// SPDX-FileCopyrightText: 2026 The parking-experiment authors
// SPDX-License-Identifier: MIT
#pragma once

#include "ui/companion/companion.h"

#include <QWidget>

#include <memory>

class ChartsPanel;
class ComparisonPanel;
class CountsPanel;
class DistributionChart;
class ExactRun;
class GroupsPanel;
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
class ReplayPanel;
class SettingsPanel;
class SimulationPanel;
class SimulationRun;

// The teacher's window over the companion: its panels draw what the companion gives them,
// its controls forward what the teacher does, and the costly arithmetic runs on threads of
// its own.
class TheoryWindow final : public QWidget, private companion::CompanionView {
    Q_OBJECT

public:
    explicit TheoryWindow(QWidget* parent = nullptr);
    ~TheoryWindow() override;

    // Writing the files; the buttons ask for a name first. False when writing failed.
    bool saveChartsAs(const QString& path) const;
    bool saveTablesAs(const QString& path) const;
    bool saveGroupsAs(const QString& path) const;

    const companion::CompanionState& state() const { return companion_.state(); }
    const theory::ExactResults& exact() const { return state().exact; }
    // Waits until the figures for the rolls set have been worked out and drawn.
    void recomputeNow();

    // For tests and the screenshot tool, which work the window as a user would.
    QSpinBox* rollsBox() const;
    LaneRuleBox* laneRuleBox() const;
    QSpinBox* fixedCountBox() const;
    QSpinBox* freeCountBox() const;
    QLineEdit* facesEdit() const;
    QTableWidget* replayTable() const;
    QTableWidget* comparisonTable() const;
    QLabel* replayStatus() const;
    QLabel* replayReadings() const;
    QPlainTextEdit* groupsEdit() const;
    QLabel* groupsStatus() const;
    QPushButton* saveGroupsButton() const;
    QTabWidget* classTabs() const { return classTabs_; }
    QLabel* fixedMark() const;
    QLabel* freeMark() const;
    QLabel* simulationStatus() const;
    QPushButton* simulateButton() const;
    QPushButton* cancelButton() const;
    QPushButton* saveChartsButton() const;
    QPushButton* saveTablesButton() const;
    QProgressBar* progressBar() const;
    DistributionChart* fixedChart() const;
    DistributionChart* freeChart() const;

private:
    // What the companion asks of its view.
    void showSettings(const companion::SettingsView& view) override;
    void showEntries(const companion::EntriesView& view) override;
    void showCharts(const companion::ChartsView& view) override;
    void showReplay(const companion::ReplayView& view) override;
    void showComparison(const companion::ComparisonView& view) override;
    void showGroups(const companion::GroupsView& view) override;
    void showSimulation(const companion::SimulationView& view) override;
    void workOutExact(int rolls) override;
    void startSimulation(const theory::SimulationRequest& request) override;
    void stopSimulation() override;

    void layOut();
    void connectControls();
    void askToSave(std::string_view title, const QString& suggestion, std::string_view filter,
                   const QString& pattern, bool (TheoryWindow::*save)(const QString&) const);

    SettingsPanel* settings_;
    CountsPanel* counts_;
    ChartsPanel* charts_;
    ComparisonPanel* comparison_;
    QTabWidget* classTabs_;
    ReplayPanel* replay_;
    GroupsPanel* groups_;
    SimulationPanel* simulation_;
    ExactRun* exactRun_;
    SimulationRun* simulationRun_;
    companion::Companion companion_;
};

// What the companion's program sets up before its window: the toolkit's own texts (the
// buttons and labels of the file dialog and the message boxes) in Japanese like the window's,
// and the window's faces for Japanese text in them.
void prepareCompanionApplication(QApplication& application);
