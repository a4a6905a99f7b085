// SPDX-FileCopyrightText: 2026 The parking-experiment authors
// SPDX-License-Identifier: MIT
#include "ui/theory_window/theory_window.h"

#include "ui/assets/pictures.h"
#include "ui/common/form_font.h"
#include "ui/common/qt_text.h"
#include "ui/common/toolkit_texts.h"
#include "ui/shared/companion_texts.h"
#include "ui/theory_window/charts_panel.h"
#include "ui/theory_window/distribution_chart.h"
#include "ui/theory_window/exact_run.h"
#include "ui/theory_window/groups_panel.h"
#include "ui/theory_window/lane_rule_box.h"
#include "ui/theory_window/panel_parts.h"
#include "ui/theory_window/replay_panel.h"
#include "ui/theory_window/settings_panel.h"
#include "ui/theory_window/simulation_panel.h"
#include "ui/theory_window/simulation_run.h"

#include <QApplication>
#include <QFile>
#include <QFileDialog>
#include <QHBoxLayout>
#include <QIcon>
#include <QLabel>
#include <QLineEdit>
#include <QMessageBox>
#include <QPixmap>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QScreen>
#include <QSpinBox>
#include <QTabWidget>
#include <QTableWidget>
#include <QVBoxLayout>

namespace texts = companion_texts;

namespace {

// Ties the companion to its widgets and its background runs. A control's signal calls the
// companion, which answers through the show methods, each handing its view to a panel, or asks for
// work through workOutExact and startSimulation; the runs' signals then carry results back to the
// companion. The panels must all exist before the companion starts, as the show methods use them
// unchecked. Saving goes through askToSave, which picks a path and then calls one of the save
// methods.
bool writeFile(const QString& path, const std::string& text) {
    QFile file(path);
    if (!file.open(QIODevice::WriteOnly | QIODevice::Truncate))
        return false;
    // QFile::write returns the number of bytes taken or -1, so a short write counts as a failure
    // too. The flush brings out errors that buffering would otherwise hold back until the file
    // closes, where no result is returned. Without the text flag the line ends go out just as they
    // are in the text.
    const auto size = static_cast<qint64>(text.size());
    return file.write(text.data(), size) == size && file.flush();
}

} // namespace

void prepareCompanionApplication(QApplication& application) {
    useJapaneseToolkitTexts(application);
    useFormFacesForJapanese();
}

// The companion is given this window while the panel pointers are still unset, so it must not draw
// from its constructor. Both runs are already created by then, and they belong to the window as
// its children.
TheoryWindow::TheoryWindow(QWidget* parent)
    : QWidget(parent), exactRun_(new ExactRun(this)), simulationRun_(new SimulationRun(this)),
      companion_(*this) {
    setWindowTitle(qtext(texts::windowTitle));
    setWindowIcon(QIcon(QPixmap::fromImage(assets::windowIcon())));
    setFont(formFont(9));
    settings_ = new SettingsPanel(this);
    counts_ = new CountsPanel(this);
    charts_ = new ChartsPanel(this);
    comparison_ = new ComparisonPanel(this);
    classTabs_ = new QTabWidget(this);
    replay_ = new ReplayPanel(classTabs_);
    groups_ = new GroupsPanel(classTabs_);
    classTabs_->addTab(replay_, withKey(texts::recordTitle, 'R'));
    classTabs_->addTab(groups_, withKey(texts::groupsTitle, 'G'));
    simulation_ = new SimulationPanel(this);
    layOut();
    connectControls();
    // Last on purpose: whatever the companion draws or asks for from here on finds the panels
    // built and the signals connected. Started before connectControls, a result or an edit could
    // go unheard.
    companion_.start();
}

// The companion, a member, is destroyed first; the base class then deletes the child objects,
// among them the simulation run, whose destructor cancels and joins its worker. Closing during a
// run therefore waits until the simulation notices the cancel.
TheoryWindow::~TheoryWindow() = default;

void TheoryWindow::layOut() {
    auto* left = new QVBoxLayout;
    left->addWidget(charts_, 1);
    left->addWidget(comparison_);
    auto* side = new QVBoxLayout;
    side->addWidget(counts_);
    side->addWidget(classTabs_, 1);
    auto* middle = new QHBoxLayout;
    // Spare width is shared 5 to 2, so the charts get about five sevenths of it.
    middle->addLayout(left, 5);
    middle->addLayout(side, 2);
    auto* layout = new QVBoxLayout(this);
    layout->addWidget(settings_);
    layout->addLayout(middle, 1);
    layout->addWidget(simulation_);

    // Tab goes through the settings, the class's counts, the record, then the buttons.
    QWidget* order[] = {settings_->rolls,
                        settings_->laneRule,
                        counts_->fixedCount,
                        counts_->freeCount,
                        classTabs_,
                        replay_->faces,
                        replay_->table,
                        groups_->lines,
                        groups_->save,
                        comparison_->table,
                        simulation_->simulate,
                        simulation_->cancel,
                        simulation_->saveCharts,
                        simulation_->saveTables};
    // Each call places the second widget right after the first, so the pairs have to be linked
    // from front to back. A new control needs its place in the array, or it falls outside this
    // order.
    for (std::size_t i = 1; i < std::size(order); ++i)
        setTabOrder(order[i - 1], order[i]);

    // As large as is comfortable, but never larger than the screen it opens on, frame and
    // title bar included.
    const QSize comfortable(1280, 760);
    const QSize frameAllowance(16, 48);
    const QRect available = screen()->availableGeometry();
    // With 1366 by 728 available, the allowance leaves 1350 by 680, and the window opens at 1280
    // by 680. The minimum size hint is applied last, so it wins over both limits.
    resize(comfortable.boundedTo(available.size() - frameAllowance).expandedTo(minimumSizeHint()));
}

void TheoryWindow::connectControls() {
    connect(settings_->rolls, &QSpinBox::valueChanged, this,
            [this](int rolls) { companion_.setRolls(rolls); });
    connect(settings_->laneRule, &QComboBox::currentIndexChanged, this,
            [this](int index) { companion_.setLaneRule(index); });
    // The companion takes counts as text, so an emptied box (-1) arrives as an empty string and
    // not as a negative number.
    connect(counts_->fixedCount, &QSpinBox::valueChanged, this,
            [this](int moves) { companion_.setFixedCount(countText(moves)); });
    connect(counts_->freeCount, &QSpinBox::valueChanged, this,
            [this](int moves) { companion_.setFreeCount(countText(moves)); });
    // textChanged, unlike textEdited, also fires when code sets the text, so a test that fills the
    // field takes the same path as typing.
    connect(replay_->faces, &QLineEdit::textChanged, this,
            [this](const QString& text) { companion_.setFacesText(text.toStdString()); });
    // The one signal of the field that carries no text; the document is the field's own
    // content, not a view drawn from the companion.
    connect(groups_->lines, &QPlainTextEdit::textChanged, this,
            [this] { companion_.setGroupsText(groups_->lines->toPlainText().toStdString()); });
    connect(groups_->save, &QPushButton::clicked, this, [this] {
        askToSave(texts::saveGroupsTitle, QStringLiteral("dokashi-groups.csv"), texts::csvFiles,
                  QStringLiteral("*.csv"), &TheoryWindow::saveGroupsAs);
    });
    connect(simulation_->simulate, &QPushButton::clicked, this, [this] { companion_.simulate(); });
    connect(simulation_->cancel, &QPushButton::clicked, this,
            [this] { companion_.cancelSimulation(); });
    // The run emits from its timer's handler, not from the worker, so the companion is called on
    // the window's thread and needs no lock for this.
    connect(simulationRun_, &SimulationRun::progressed, this,
            [this](std::int64_t done) { companion_.simulationProgressed(done); });
    connect(
        simulationRun_, &SimulationRun::finished, this,
        [this](const theory::SimulationResult& result) { companion_.simulationFinished(result); });
    connect(exactRun_, &ExactRun::finished, this,
            [this](const theory::ExactResults& results) { companion_.exactWorkedOut(results); });
    connect(simulation_->saveCharts, &QPushButton::clicked, this, [this] {
        askToSave(texts::saveChartsTitle, QStringLiteral("dokashi-graph.png"), texts::pngFiles,
                  QStringLiteral("*.png"), &TheoryWindow::saveChartsAs);
    });
    connect(simulation_->saveTables, &QPushButton::clicked, this, [this] {
        askToSave(texts::saveTablesTitle, QStringLiteral("dokashi-tables.csv"), texts::csvFiles,
                  QStringLiteral("*.csv"), &TheoryWindow::saveTablesAs);
    });
}

// Events have to be processed here, because the results reach the companion through a signal
// handled on this thread; blocking it would keep them from arriving. The test compares the rolls
// the figures were worked out for with the rolls now set, so if the rolls change meanwhile, it
// goes on until the newer figures are in. It returns at once when they already match.
void TheoryWindow::recomputeNow() {
    while (state().exact.rolls != state().rolls)
        QCoreApplication::processEvents(QEventLoop::WaitForMoreEvents, 50);
}

// One view feeds two panels: the settings row, and the title of the counts group. The counts
// themselves come with showEntries.
void TheoryWindow::showSettings(const companion::SettingsView& view) {
    settings_->draw(view);
    counts_->draw(view);
}

void TheoryWindow::showEntries(const companion::EntriesView& view) {
    counts_->drawEntries(view);
    replay_->drawEntries(view);
}

void TheoryWindow::showCharts(const companion::ChartsView& view) { charts_->draw(view); }
void TheoryWindow::showReplay(const companion::ReplayView& view) { replay_->draw(view); }
void TheoryWindow::showComparison(const companion::ComparisonView& view) {
    comparison_->draw(view);
}
void TheoryWindow::showGroups(const companion::GroupsView& view) { groups_->draw(view); }
void TheoryWindow::showSimulation(const companion::SimulationView& view) {
    simulation_->draw(view);
}
void TheoryWindow::workOutExact(int rolls) { exactRun_->start(rolls); }
// Returns once the worker is launched, after joining an earlier one; the result comes later
// through the finished signal.
void TheoryWindow::startSimulation(const theory::SimulationRequest& request) {
    simulationRun_->start(request);
}
// Only raises the cancel flag. The run still ends through finished, which is where the companion
// learns that it is over.
void TheoryWindow::stopSimulation() { simulationRun_->cancel(); }

bool TheoryWindow::saveGroupsAs(const QString& path) const {
    return writeFile(path, companion_.groupsCsv());
}

// The picture is the panel as it now appears, so its size follows the window's. The format is
// named outright, so a path with another ending, or none, still gets a PNG.
bool TheoryWindow::saveChartsAs(const QString& path) const {
    return charts_->grab().save(path, "PNG");
}

bool TheoryWindow::saveTablesAs(const QString& path) const {
    return writeFile(path, companion_.tablesCsv());
}

// An empty path means the dialog was cancelled: nothing is written and no warning appears. The
// save method runs after the dialog closes, so the file holds the contents of that moment and not
// of the click. The pattern is put into the bracketed part alone, so a percent sign in the
// translated filter name is left as it is; a name "CSV" with "*.csv" gives "CSV (*.csv)".
void TheoryWindow::askToSave(std::string_view title, const QString& suggestion,
                             std::string_view filter, const QString& pattern,
                             bool (TheoryWindow::*save)(const QString&) const) {
    const QString path = QFileDialog::getSaveFileName(
        this, qtext(title), suggestion, qtext(filter) + QStringLiteral(" (%1)").arg(pattern));
    if (!path.isEmpty() && !(this->*save)(path))
        QMessageBox::warning(this, windowTitle(), qtext(texts::notSaved(path.toStdString())));
}

// These accessors lend out widgets the window's object tree owns, so the pointers last no longer
// than the window. Changing a value through one emits the usual signal and so reaches the
// companion.
QSpinBox* TheoryWindow::rollsBox() const { return settings_->rolls; }
LaneRuleBox* TheoryWindow::laneRuleBox() const { return settings_->laneRule; }
QSpinBox* TheoryWindow::fixedCountBox() const { return counts_->fixedCount; }
QSpinBox* TheoryWindow::freeCountBox() const { return counts_->freeCount; }
QLineEdit* TheoryWindow::facesEdit() const { return replay_->faces; }
QTableWidget* TheoryWindow::replayTable() const { return replay_->table; }
QTableWidget* TheoryWindow::comparisonTable() const { return comparison_->table; }
QLabel* TheoryWindow::replayStatus() const { return replay_->status; }
QLabel* TheoryWindow::replayReadings() const { return replay_->readings; }
QPlainTextEdit* TheoryWindow::groupsEdit() const { return groups_->lines; }
QLabel* TheoryWindow::groupsStatus() const { return groups_->status; }
QPushButton* TheoryWindow::saveGroupsButton() const { return groups_->save; }
QLabel* TheoryWindow::fixedMark() const { return charts_->fixedMark; }
QLabel* TheoryWindow::freeMark() const { return charts_->freeMark; }
QLabel* TheoryWindow::simulationStatus() const { return simulation_->status; }
QPushButton* TheoryWindow::simulateButton() const { return simulation_->simulate; }
QPushButton* TheoryWindow::cancelButton() const { return simulation_->cancel; }
QPushButton* TheoryWindow::saveChartsButton() const { return simulation_->saveCharts; }
QPushButton* TheoryWindow::saveTablesButton() const { return simulation_->saveTables; }
QProgressBar* TheoryWindow::progressBar() const { return simulation_->progress; }
DistributionChart* TheoryWindow::fixedChart() const { return charts_->fixedChart; }
DistributionChart* TheoryWindow::freeChart() const { return charts_->freeChart; }
