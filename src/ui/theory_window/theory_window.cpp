// SPDX-FileCopyrightText: 2026 The parking-experiment authors
// SPDX-License-Identifier: MIT
#include "ui/theory_window/theory_window.h"

#include "theory/tables.h"
#include "ui/assets/pictures.h"
#include "ui/common/form_font.h"
#include "ui/theory_window/distribution_chart.h"
#include "ui/theory_window/simulation_run.h"

#include <QComboBox>
#include <QFile>
#include <QFileDialog>
#include <QFormLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QIcon>
#include <QLabel>
#include <QLineEdit>
#include <QMessageBox>
#include <QPixmap>
#include <QProgressBar>
#include <QPushButton>
#include <QSpinBox>
#include <QTableWidget>
#include <QVBoxLayout>

using theory::LaneRule;
using theory::Policy;

namespace {

QString qtext(std::string_view utf8) {
    return QString::fromUtf8(utf8.data(), static_cast<qsizetype>(utf8.size()));
}

// Lane rules in the order of the choice box.
constexpr std::array<const char*, 4> laneRuleNames{"左の列から", "少ない列へ", "でたらめに",
                                                   "最善の列へ"};

QString percentText(double probability) {
    return QStringLiteral("%1 %").arg(100.0 * probability, 0, 'f', 2);
}

QTableWidget* createTable(const QStringList& headings, const QString& name, QWidget* parent) {
    auto* table = new QTableWidget(0, static_cast<int>(headings.size()), parent);
    table->setHorizontalHeaderLabels(headings);
    table->verticalHeader()->setVisible(false);
    table->setEditTriggers(QAbstractItemView::NoEditTriggers);
    table->setSelectionBehavior(QAbstractItemView::SelectRows);
    table->setTabKeyNavigation(false); // Tab leaves the table, the arrows move inside it
    table->horizontalHeader()->setSectionResizeMode(QHeaderView::Stretch);
    table->setAccessibleName(name);
    return table;
}

void setCell(QTableWidget* table, int row, int column, const QString& text) {
    auto* item = new QTableWidgetItem(text);
    item->setTextAlignment(column == 0 ? Qt::AlignLeft | Qt::AlignVCenter
                                       : Qt::AlignRight | Qt::AlignVCenter);
    table->setItem(row, column, item);
}

// A count box that can also stand empty: its lowest value reads "－", not entered.
QSpinBox* createCountBox(const QString& name, QWidget* parent) {
    auto* box = new QSpinBox(parent);
    box->setRange(-1, 40);
    box->setValue(-1);
    box->setSpecialValueText(QStringLiteral("－"));
    box->setSuffix(QStringLiteral(" 回"));
    box->setAccessibleName(name);
    box->setAccessibleDescription(QStringLiteral("空のままなら「－」"));
    return box;
}

} // namespace

TheoryWindow::TheoryWindow(QWidget* parent)
    : QWidget(parent), simulation_(new SimulationRun(this)) {
    setWindowTitle(QStringLiteral("どかし回数の理論（先生用）"));
    setWindowIcon(QIcon(QPixmap::fromImage(assets::windowIcon())));
    setFont(formFont(9));
    buildControls();

    recomputeSoon_.setSingleShot(true);
    recomputeSoon_.setInterval(150);
    connect(&recomputeSoon_, &QTimer::timeout, this, &TheoryWindow::recompute);
    connect(rolls_, &QSpinBox::valueChanged, this, [this] { recomputeSoon_.start(); });
    connect(laneRule_, &QComboBox::currentIndexChanged, this, &TheoryWindow::showFreeRule);
    connect(fixedCount_, &QSpinBox::valueChanged, this, &TheoryWindow::showClassCounts);
    connect(freeCount_, &QSpinBox::valueChanged, this, &TheoryWindow::showClassCounts);
    connect(faces_, &QLineEdit::textChanged, this, &TheoryWindow::showReplay);
    connect(simulate_, &QPushButton::clicked, this, &TheoryWindow::startSimulation);
    connect(cancel_, &QPushButton::clicked, simulation_, &SimulationRun::cancel);
    connect(simulation_, &SimulationRun::progressed, progress_, &QProgressBar::setValue);
    connect(simulation_, &SimulationRun::finished, this, &TheoryWindow::simulationFinished);
    connect(saveCharts_, &QPushButton::clicked, this, [this] {
        askToSave(QStringLiteral("グラフを保存"), QStringLiteral("dokashi-graph.png"),
                  QStringLiteral("PNG 画像 (*.png)"), &TheoryWindow::saveChartsAs);
    });
    connect(saveTables_, &QPushButton::clicked, this, [this] {
        askToSave(QStringLiteral("表を保存"), QStringLiteral("dokashi-tables.csv"),
                  QStringLiteral("CSV ファイル (*.csv)"), &TheoryWindow::saveTablesAs);
    });

    recompute();
    showReplay();
}

TheoryWindow::~TheoryWindow() = default;

void TheoryWindow::buildControls() {
    // The row of settings
    rolls_ = new QSpinBox(this);
    rolls_->setRange(theory::minRolls, theory::maxRolls);
    rolls_->setValue(40);
    rolls_->setSuffix(QStringLiteral(" 回"));
    rolls_->setAccessibleName(QStringLiteral("サイコロをふる回数"));
    laneRule_ = new QComboBox(this);
    for (const char* name : laneRuleNames)
        laneRule_->addItem(QString::fromUtf8(name));
    laneRule_->setAccessibleName(QStringLiteral("奥から詰めるときの、空いた列の選び方"));
    auto* rollsLabel = new QLabel(QStringLiteral("サイコロをふる回数(&N):"), this);
    rollsLabel->setBuddy(rolls_);
    auto* ruleLabel = new QLabel(QStringLiteral("詰めるとき、両方の列が空いていたら(&L):"), this);
    ruleLabel->setBuddy(laneRule_);
    auto* settings = new QHBoxLayout;
    settings->addWidget(rollsLabel);
    settings->addWidget(rolls_);
    settings->addSpacing(24);
    settings->addWidget(ruleLabel);
    settings->addWidget(laneRule_);
    settings->addStretch();

    // The charts, on one scale, with where the class's counts fall
    charts_ = new QWidget(this);
    fixedChart_ = new DistributionChart(charts_);
    fixedChart_->setAccessibleName(QStringLiteral("固定するときのどかし回数のグラフ"));
    freeChart_ = new DistributionChart(charts_);
    freeChart_->setAccessibleName(QStringLiteral("奥から詰めるときのどかし回数のグラフ"));
    fixedMark_ = new QLabel(charts_);
    freeMark_ = new QLabel(charts_);
    for (QLabel* mark : {fixedMark_, freeMark_}) {
        mark->setWordWrap(true);
        mark->setTextInteractionFlags(Qt::TextSelectableByKeyboard | Qt::TextSelectableByMouse);
    }
    fixedMark_->setAccessibleName(QStringLiteral("固定するときのクラスの位置"));
    freeMark_->setAccessibleName(QStringLiteral("奥から詰めるときのクラスの位置"));
    auto* chartGrid = new QGridLayout(charts_);
    chartGrid->setContentsMargins(0, 0, 0, 0);
    chartGrid->addWidget(fixedChart_, 0, 0);
    chartGrid->addWidget(freeChart_, 0, 1);
    chartGrid->addWidget(fixedMark_, 1, 0);
    chartGrid->addWidget(freeMark_, 1, 1);

    // The class's own counts
    auto* counts = new QGroupBox(QStringLiteral("クラスのどかし回数"), this);
    fixedCount_ = createCountBox(QStringLiteral("クラスの、固定するときのどかし回数"), counts);
    freeCount_ = createCountBox(QStringLiteral("クラスの、奥から詰めるときのどかし回数"), counts);
    auto* countForm = new QFormLayout(counts);
    countForm->addRow(QStringLiteral("固定するとき(&F):"), fixedCount_);
    countForm->addRow(QStringLiteral("奥から詰めるとき(&B):"), freeCount_);

    // The replay of the record
    auto* record = new QGroupBox(QStringLiteral("記録の目をたどる"), this);
    faces_ = new QLineEdit(record);
    faces_->setPlaceholderText(QStringLiteral("3,5,1,… （実験の画面で Ctrl+C、ここで Ctrl+V）"));
    faces_->setAccessibleName(QStringLiteral("記録したサイコロの目"));
    faces_->setAccessibleDescription(QStringLiteral("目をコンマで区切って入れます"));
    auto* facesLabel = new QLabel(QStringLiteral("サイコロの目(&D):"), record);
    facesLabel->setBuddy(faces_);
    replayStatus_ = new QLabel(record);
    replayStatus_->setWordWrap(true);
    replayStatus_->setAccessibleName(QStringLiteral("記録の目の確かめ"));
    replayTable_ = createTable({QStringLiteral("回"), QStringLiteral("目"), QStringLiteral("固定"),
                                QStringLiteral("詰める最少"), QStringLiteral("詰める最多")},
                               QStringLiteral("1 回ごとのどかし回数"), record);
    auto* recordLayout = new QVBoxLayout(record);
    auto* facesRow = new QHBoxLayout;
    facesRow->addWidget(facesLabel);
    facesRow->addWidget(faces_, 1);
    recordLayout->addLayout(facesRow);
    recordLayout->addWidget(replayStatus_);
    recordLayout->addWidget(replayTable_, 1);

    // The comparison on the same rolls
    auto* comparison = new QGroupBox(QStringLiteral("同じ目で比べると"), this);
    comparisonTable_ = createTable({QStringLiteral("列の選び方"), QStringLiteral("固定が多い"),
                                    QStringLiteral("同じ"), QStringLiteral("詰めるが多い")},
                                   QStringLiteral("同じ目で比べたときの確率"), comparison);
    comparisonTable_->setRowCount(static_cast<int>(theory::laneRules.size()));
    // Exactly as tall as its four rows.
    comparisonTable_->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    comparisonTable_->setFixedHeight(comparisonTable_->horizontalHeader()->sizeHint().height() +
                                     comparisonTable_->verticalHeader()->length() +
                                     2 * comparisonTable_->frameWidth());
    auto* comparisonLayout = new QVBoxLayout(comparison);
    comparisonLayout->addWidget(comparisonTable_);

    // Simulation and saving
    simulate_ = new QPushButton(
        QStringLiteral("%L1 クラスをシミュレーション(&S)").arg(simulatedClasses), this);
    simulate_->setAccessibleName(simulate_->text().remove(QLatin1Char('&')));
    cancel_ = new QPushButton(QStringLiteral("中止(&C)"), this);
    cancel_->setAccessibleName(QStringLiteral("シミュレーションを中止"));
    cancel_->setEnabled(false);
    progress_ = new QProgressBar(this);
    progress_->setRange(0, 100);
    progress_->setValue(0);
    progress_->setAccessibleName(QStringLiteral("シミュレーションの進み具合"));
    simulationStatus_ = new QLabel(this);
    simulationStatus_->setAccessibleName(QStringLiteral("シミュレーションの結果"));
    saveCharts_ = new QPushButton(QStringLiteral("グラフを PNG で保存(&P)…"), this);
    saveCharts_->setAccessibleName(QStringLiteral("グラフを PNG で保存"));
    saveTables_ = new QPushButton(QStringLiteral("表を CSV で保存(&V)…"), this);
    saveTables_->setAccessibleName(QStringLiteral("表を CSV で保存"));
    auto* actions = new QHBoxLayout;
    actions->addWidget(simulate_);
    actions->addWidget(progress_, 1);
    actions->addWidget(cancel_);
    actions->addSpacing(24);
    actions->addWidget(saveCharts_);
    actions->addWidget(saveTables_);

    auto* side = new QVBoxLayout;
    side->addWidget(counts);
    side->addWidget(record, 1);
    side->addWidget(comparison);
    auto* middle = new QHBoxLayout;
    middle->addWidget(charts_, 5);
    middle->addLayout(side, 2);
    auto* layout = new QVBoxLayout(this);
    layout->addLayout(settings);
    layout->addLayout(middle, 1);
    layout->addLayout(actions);
    layout->addWidget(simulationStatus_);

    // Tab goes through the settings, the class's counts, the record, then the buttons.
    QWidget* order[] = {rolls_,  laneRule_,    fixedCount_,      freeCount_,
                        faces_,  replayTable_, comparisonTable_, simulate_,
                        cancel_, saveCharts_,  saveTables_};
    for (std::size_t i = 1; i < std::size(order); ++i)
        setTabOrder(order[i - 1], order[i]);
    for (DistributionChart* chart : {fixedChart_, freeChart_})
        chart->setFocusPolicy(Qt::NoFocus);
    resize(1280, 760);
}

theory::LaneRule TheoryWindow::laneRule() const {
    return theory::laneRules[static_cast<std::size_t>(std::max(0, laneRule_->currentIndex()))];
}

void TheoryWindow::recomputeNow() {
    recomputeSoon_.stop();
    recompute();
}

void TheoryWindow::recompute() {
    const int rolls = rolls_->value();
    if (exact_.rolls == rolls)
        return;
    exact_ = theory::exactResults(rolls);
    if (simulated_ && simulated_->rolls != rolls)
        simulated_.reset();
    for (QSpinBox* box : {fixedCount_, freeCount_})
        box->setMaximum(rolls);

    for (std::size_t i = 0; i < theory::laneRules.size(); ++i) {
        const theory::Comparison& c = exact_.comparisons[i];
        const int row = static_cast<int>(i);
        setCell(comparisonTable_, row, 0, QString::fromUtf8(laneRuleNames[i]));
        setCell(comparisonTable_, row, 1, percentText(c.fixedMore));
        setCell(comparisonTable_, row, 2, percentText(c.equal));
        setCell(comparisonTable_, row, 3, percentText(c.freeMore));
    }
    showFreeRule();
}

void TheoryWindow::showFreeRule() {
    const theory::Distribution& fixed = exact_.distribution(Policy::Fixed);
    const theory::Distribution& free = exact_.distribution(theory::freePolicy(laneRule()));
    const DistributionChart::Scale scale = sharedScale(fixed, free);
    fixedChart_->showDistribution(QStringLiteral("固定するとき（%1 回ふる）").arg(exact_.rolls),
                                  fixed, scale);
    freeChart_->showDistribution(QStringLiteral("奥から詰めるとき（%1・%2 回ふる）")
                                     .arg(laneRule_->currentText())
                                     .arg(exact_.rolls),
                                 free, scale);
    comparisonTable_->selectRow(laneRule_->currentIndex());
    showSimulated();
    showClassCounts();
}

void TheoryWindow::showClassCounts() {
    auto describe = [this](DistributionChart* chart, QLabel* mark, QSpinBox* box, Policy policy) {
        const int moves = box->value();
        chart->markClassCount(moves);
        if (moves < 0) {
            mark->setText(QStringLiteral("平均 %1 回。クラスの回数を入れると、ここに位置が出ます。")
                              .arg(exact_.distribution(policy).mean(), 0, 'f', 2));
            return;
        }
        mark->setText(QStringLiteral("平均 %1 回。%2 回かそれより少ないのは、%3 のクラスです。")
                          .arg(exact_.distribution(policy).mean(), 0, 'f', 2)
                          .arg(moves)
                          .arg(percentText(exact_.distribution(policy).atMost(moves))));
    };
    describe(fixedChart_, fixedMark_, fixedCount_, Policy::Fixed);
    describe(freeChart_, freeMark_, freeCount_, theory::freePolicy(laneRule()));
    showReplay();
}

void TheoryWindow::showReplay() {
    const QString text = faces_->text();
    replayRows_.clear();
    replayTable_->setRowCount(0);
    if (text.trimmed().isEmpty()) {
        replayStatus_->setText(
            QStringLiteral("記録の目を入れると、1 回ごとのどかし回数をたどれます。"));
        return;
    }
    std::string error;
    const auto faces = theory::parseFaces(text.toStdString(), error);
    if (!faces) {
        replayStatus_->setText(qtext(error));
        return;
    }
    replayRows_ = theory::replay(*faces);
    replayTable_->setRowCount(static_cast<int>(replayRows_.size()));
    for (const theory::ReplayRow& r : replayRows_) {
        const int row = r.roll - 1;
        setCell(replayTable_, row, 0, QString::number(r.roll));
        setCell(replayTable_, row, 1, QString::number(r.face));
        setCell(replayTable_, row, 2, QString::number(r.fixed));
        setCell(replayTable_, row, 3, QString::number(r.freeLeast));
        setCell(replayTable_, row, 4, QString::number(r.freeMost));
    }
    const theory::ReplayRow& last = replayRows_.back();
    QString summary =
        QStringLiteral("%1 回の目では、固定は %2 回、奥から詰めるは %3 ～ %4 回です。")
            .arg(last.roll)
            .arg(last.fixed)
            .arg(last.freeLeast)
            .arg(last.freeMost);
    if (fixedCount_->value() >= 0)
        summary +=
            fixedCount_->value() == last.fixed
                ? QStringLiteral("固定の数え方は合っています。")
                : QStringLiteral("固定の %1 回は記録の目と合いません。").arg(fixedCount_->value());
    if (freeCount_->value() >= 0) {
        const int free = freeCount_->value();
        summary += free >= last.freeLeast && free <= last.freeMost
                       ? QStringLiteral("詰めるの %1 回はありうる回数です。").arg(free)
                       : QStringLiteral("詰めるの %1 回は、どう選んでもなりません。").arg(free);
    }
    replayStatus_->setText(summary);
}

void TheoryWindow::startSimulation() {
    simulatedSeed_ = nextSeed_++;
    simulate_->setEnabled(false);
    cancel_->setEnabled(true);
    cancel_->setFocus();
    simulationStatus_->setText(QStringLiteral("シミュレーション中…"));
    simulation_->start({exact_.rolls, simulatedClasses, simulatedSeed_, 0});
}

void TheoryWindow::simulationFinished(const theory::SimulationResult& result) {
    simulate_->setEnabled(true);
    cancel_->setEnabled(false);
    simulate_->setFocus();
    if (result.cancelled) {
        progress_->setValue(0);
        simulationStatus_->setText(QStringLiteral("シミュレーションを中止しました。"));
        return;
    }
    progress_->setValue(100);
    simulated_ = result;
    showSimulated();
}

void TheoryWindow::showSimulated() {
    if (!simulated_ || simulated_->rolls != exact_.rolls) {
        fixedChart_->clearSimulated();
        freeChart_->clearSimulated();
        if (!simulation_->isRunning())
            simulationStatus_->clear();
        return;
    }
    const theory::PolicySummary& fixed = simulated_->summary(Policy::Fixed);
    const theory::PolicySummary& free = simulated_->summary(theory::freePolicy(laneRule()));
    fixedChart_->showSimulated(fixed.histogram, simulated_->experiments);
    freeChart_->showSimulated(free.histogram, simulated_->experiments);
    auto interval = [](const theory::PolicySummary& s) {
        return QStringLiteral("平均 %1 回（95 % 区間 %2 ～ %3）")
            .arg(s.mean, 0, 'f', 2)
            .arg(s.ci95Low, 0, 'f', 2)
            .arg(s.ci95High, 0, 'f', 2);
    };
    simulationStatus_->setText(
        QStringLiteral("%L1 クラスのシミュレーション（種 %2）: 固定 %3、詰める %4")
            .arg(simulated_->experiments)
            .arg(simulatedSeed_)
            .arg(interval(fixed), interval(free)));
}

bool TheoryWindow::saveChartsAs(const QString& path) const {
    return charts_->grab().save(path, "PNG");
}

bool TheoryWindow::saveTablesAs(const QString& path) const {
    // Every table in one file, each with its own header line, a blank line between them.
    std::string text = theory::csvText(theory::distributionsCsv(exact_)) + "\n" +
                       theory::csvText(theory::comparisonsCsv(exact_));
    if (!replayRows_.empty())
        text += "\n" + theory::csvText(theory::replayCsv(replayRows_));
    if (simulated_)
        text += "\n" + theory::csvText(theory::simulationCsv(*simulated_));
    QFile file(path);
    if (!file.open(QIODevice::WriteOnly | QIODevice::Truncate))
        return false;
    const auto size = static_cast<qint64>(text.size());
    return file.write(text.data(), size) == size && file.flush();
}

void TheoryWindow::askToSave(const QString& title, const QString& suggestion, const QString& filter,
                             bool (TheoryWindow::*save)(const QString&) const) {
    const QString path = QFileDialog::getSaveFileName(this, title, suggestion, filter);
    if (!path.isEmpty() && !(this->*save)(path))
        QMessageBox::warning(this, windowTitle(),
                             QStringLiteral("「%1」に保存できませんでした。").arg(path));
}
