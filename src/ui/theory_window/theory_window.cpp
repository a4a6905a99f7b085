// SPDX-FileCopyrightText: 2026 The parking-experiment authors
// SPDX-License-Identifier: MIT
#include "ui/theory_window/theory_window.h"

#include "theory/saved_tables.h"
#include "theory/tables.h"
#include "ui/assets/pictures.h"
#include "ui/common/form_font.h"
#include "ui/common/toolkit_texts.h"
#include "ui/theory_window/distribution_chart.h"
#include "ui/theory_window/lane_rule_box.h"
#include "ui/theory_window/simulation_run.h"

#include <QApplication>
#include <QFile>
#include <QFileDialog>
#include <QFormLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QIcon>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QMessageBox>
#include <QPixmap>
#include <QPlainTextEdit>
#include <QProgressBar>
#include <QPushButton>
#include <QScreen>
#include <QSignalBlocker>
#include <QSpinBox>
#include <QTabWidget>
#include <QTableWidget>
#include <QTextDocumentFragment>
#include <QVBoxLayout>

using theory::Policy;

namespace {

// Builds the teacher's window and keeps it in step with one state object, state_. A handler writes
// each change of a control into the state, and render then redraws the widgets from it, with
// signals blocked where a control is set back. Exact results can lag behind the number of rolls:
// its handler starts a 150 ms timer, and catchUp recomputes when that fires. A simulation runs in
// SimulationRun and comes back through its progressed and finished signals. The save methods write
// files from the same state, or from a picture of the charts.
QString qtext(std::string_view utf8) {
    return QString::fromUtf8(utf8.data(), static_cast<qsizetype>(utf8.size()));
}

// Takes a probability from 0 to 1, not a percentage: 0.6018 becomes "60.18 %".
QString percentText(double probability) {
    return QStringLiteral("%1 %").arg(100.0 * probability, 0, 'f', 2);
}

QString movesText(double moves) { return QStringLiteral("%1 回").arg(moves, 0, 'f', 2); }

// A mean that is known only as a range when some group gave its record instead of its count.
QString meanRangeText(double least, double most) {
    // The ends are compared as they will be printed, not as numbers: 7.001 and 7.004 both read
    // 7.00, so one value is shown instead of a range with two equal ends.
    if (QString::number(least, 'f', 2) == QString::number(most, 'f', 2))
        return QStringLiteral("%1 回").arg(least, 0, 'f', 2);
    return QStringLiteral("%1 ～ %2 回").arg(least, 0, 'f', 2).arg(most, 0, 'f', 2);
}

// True only when every byte was accepted and flushed. The flush matters because writes are
// buffered: a full disk may show itself only there. An existing file is emptied first, and the
// text goes out byte for byte, since the file is not opened in text mode.
bool writeFile(const QString& path, const std::string& text) {
    QFile file(path);
    if (!file.open(QIODevice::WriteOnly | QIODevice::Truncate))
        return false;
    const auto size = static_cast<qint64>(text.size());
    return file.write(text.data(), size) == size && file.flush();
}

QString ruleTitle(theory::LaneRule rule) { return qtext(theory::laneRuleTitle(rule)); }

QTableWidget* createTable(const QStringList& headings, const QString& name, QWidget* parent) {
    auto* table = new QTableWidget(0, static_cast<int>(headings.size()), parent);
    table->setHorizontalHeaderLabels(headings);
    table->verticalHeader()->setVisible(false);
    table->setEditTriggers(QAbstractItemView::NoEditTriggers);
    table->setSelectionBehavior(QAbstractItemView::SelectRows);
    table->setTabKeyNavigation(false); // Tab leaves the table, the arrows move inside it
    table->horizontalHeader()->setSectionResizeMode(QHeaderView::Stretch);
    table->setAccessibleName(name);
    // Rows a line of text tall, so more of them fit on a small screen.
    table->verticalHeader()->setDefaultSectionSize(table->fontMetrics().height() + 8);
    return table;
}

// The table owns its items and deletes the one it replaces, so a render can call this again for
// the same cell. The first column holds words or row numbers and is aligned left; the figures
// after it are aligned right.
void setCell(QTableWidget* table, int row, int column, const QString& text) {
    auto* item = new QTableWidgetItem(text);
    item->setTextAlignment(column == 0 ? Qt::AlignLeft | Qt::AlignVCenter
                                       : Qt::AlignRight | Qt::AlignVCenter);
    table->setItem(row, column, item);
}

// A count box that can also stand empty: its lowest value reads "－", not entered.
QSpinBox* createCountBox(const QString& name, QWidget* parent) {
    auto* box = new QSpinBox(parent);
    // The special text replaces the lowest value of the range, so the range must start at -1 for
    // "－" to mean not entered. A count of 0 stays a real answer. The handlers receive -1 for an
    // empty box.
    box->setRange(-1, theory::maxRolls);
    box->setValue(-1);
    box->setSpecialValueText(QStringLiteral("－"));
    box->setSuffix(QStringLiteral(" 回"));
    box->setAccessibleName(name);
    box->setAccessibleDescription(QStringLiteral("まだ入れていなければ「－」"));
    return box;
}

// A label whose text is a result: it is what a screen reader reads, so the label takes no
// accessible name of its own that would stand in for it.
QLabel* createResultLabel(QWidget* parent) {
    auto* label = new QLabel(parent);
    label->setWordWrap(true);
    label->setTextInteractionFlags(Qt::TextSelectableByKeyboard | Qt::TextSelectableByMouse);
    return label;
}

// With a button's mnemonic idle (中止 while nothing runs), Alt and its letter reach the focused
// text field as a key press, and a line edit would type the letter. Alt with a key is never
// typing, so the fields take it as nothing.
class AltKeysTypeNothing final : public QObject {
public:
    using QObject::QObject;

protected:
    bool eventFilter(QObject* watched, QEvent* event) override {
        if (event->type() == QEvent::KeyPress) {
            const auto* key = static_cast<QKeyEvent*>(event);
            // A key press without text, such as an arrow or Alt alone, still passes, so moving the
            // cursor with Alt held is left to the field. Returning true ends the event here.
            if ((key->modifiers() & Qt::AltModifier) && !key->text().isEmpty())
                return true;
        }
        return QObject::eventFilter(watched, event);
    }
};

// The policies in the words of the charts and the texts.
QString fixedTitle() { return QStringLiteral("固定するとき"); }
QString freeTitle(theory::LaneRule rule) {
    return QStringLiteral("奥から詰めるとき（%1）").arg(ruleTitle(rule));
}

} // namespace

void prepareCompanionApplication(QApplication& application) {
    useJapaneseToolkitTexts(application);
    useFormFacesForJapanese();
}

TheoryWindow::TheoryWindow(QWidget* parent)
    : QWidget(parent), simulation_(new SimulationRun(this)) {
    setWindowTitle(QStringLiteral("どかし回数の理論（先生用）"));
    setWindowIcon(QIcon(QPixmap::fromImage(assets::windowIcon())));
    // Set before the controls are built, because createTable takes its row height from the font
    // the table has at that moment, and the comparison table's fixed height is added up from those
    // rows.
    setFont(formFont(9));
    buildControls();
    connectControls();
    // A single shot that each change of the rolls starts again, so holding the arrow of the box
    // from 10 to 20 leads to one computation after the last step rather than one for each number.
    recomputeSoon_.setSingleShot(true);
    recomputeSoon_.setInterval(150);
    // The first results are computed at once instead of through the timer, since render reads them
    // straight away. The return value is not needed here, as render follows in either case.
    catchUpExact(state_);
    render();
}

TheoryWindow::~TheoryWindow() = default;

// Only creates and arranges the widgets. No handler is connected yet, so the values set here, such
// as the -1 of the count boxes, do not reach the state.
void TheoryWindow::buildControls() {
    // The row of settings
    rolls_ = new QSpinBox(this);
    rolls_->setRange(theory::minRolls, theory::maxRolls);
    rolls_->setSuffix(QStringLiteral(" 回"));
    rolls_->setAccessibleName(QStringLiteral("サイコロをふる回数"));
    laneRule_ = new LaneRuleBox(this);
    laneRule_->setAccessibleName(QStringLiteral("奥から詰めるときの列の選び方"));
    laneRule_->setAccessibleDescription(
        QStringLiteral("来た車を、両方の列に空きがあればどちらに入れるか"));
    auto* rollsLabel = new QLabel(QStringLiteral("サイコロをふる回数(&N):"), this);
    // The letter after & in a label belongs to its buddy: Alt+N moves the focus to the box.
    // Without the buddy the label would have no control to pass it to.
    rollsLabel->setBuddy(rolls_);
    auto* ruleLabel = new QLabel(QStringLiteral("詰めるとき、両方の列に空きがあれば(&L):"), this);
    ruleLabel->setBuddy(laneRule_);
    auto* settings = new QHBoxLayout;
    settings->addWidget(rollsLabel);
    settings->addWidget(rolls_);
    settings->addSpacing(24);
    settings->addWidget(ruleLabel);
    settings->addWidget(laneRule_);
    settings->addStretch();

    // The charts, on one scale, with where the class's counts fall, and the comparison
    charts_ = new QWidget(this);
    // Charts, marks and legend are all children of charts_, because saveChartsAs takes its picture
    // from that one widget. Whatever should appear in the PNG has to live inside it.
    fixedChart_ = new DistributionChart(charts_);
    fixedChart_->setAccessibleName(QStringLiteral("固定するときのどかし回数のグラフ"));
    freeChart_ = new DistributionChart(charts_);
    freeChart_->setAccessibleName(QStringLiteral("奥から詰めるときのどかし回数のグラフ"));
    fixedMark_ = createResultLabel(charts_);
    freeMark_ = createResultLabel(charts_);
    auto* chartGrid = new QGridLayout(charts_);
    chartGrid->setContentsMargins(0, 0, 0, 0);
    chartGrid->addWidget(fixedChart_, 0, 0);
    chartGrid->addWidget(freeChart_, 0, 1);
    legend_ = new QLabel(charts_);
    // The legend arrives as markup that carries the colours, so the format is fixed instead of
    // guessed from the text.
    legend_->setTextFormat(Qt::RichText);
    legend_->setWordWrap(true);
    legend_->setAlignment(Qt::AlignCenter);
    chartGrid->addWidget(legend_, 1, 0, 1, 2);
    chartGrid->addWidget(fixedMark_, 2, 0);
    chartGrid->addWidget(freeMark_, 2, 1);

    auto* comparison = new QGroupBox(QStringLiteral("同じ目で比べて、どかし回数が多いのは"), this);
    comparisonTable_ =
        createTable({QStringLiteral("列の選び方"), QStringLiteral("固定"), QStringLiteral("同じ"),
                     QStringLiteral("奥から詰める")},
                    QStringLiteral("同じ目で比べて、どかし回数が多いほうの確率"), comparison);
    // The rows must exist before the height is worked out below: the length of the vertical header
    // is the sum of its rows and would be 0 for an empty table.
    comparisonTable_->setRowCount(static_cast<int>(theory::laneRules.size()));
    // Exactly as tall as its four rows.
    comparisonTable_->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    comparisonTable_->setFixedHeight(comparisonTable_->horizontalHeader()->sizeHint().height() +
                                     comparisonTable_->verticalHeader()->length() +
                                     2 * comparisonTable_->frameWidth());
    auto* comparisonLayout = new QVBoxLayout(comparison);
    comparisonLayout->addWidget(comparisonTable_);

    // The class's own counts
    auto* counts = new QGroupBox(QStringLiteral("クラスのどかし回数"), this);
    fixedCount_ = createCountBox(QStringLiteral("クラスの、固定するときのどかし回数"), counts);
    freeCount_ = createCountBox(QStringLiteral("クラスの、奥から詰めるときのどかし回数"), counts);
    auto* countForm = new QFormLayout(counts);
    countForm->addRow(QStringLiteral("固定するとき(&F):"), fixedCount_);
    countForm->addRow(QStringLiteral("奥から詰めるとき(&B):"), freeCount_);

    // The replay of the record
    classTabs_ = new QTabWidget(this);
    auto* record = new QWidget(classTabs_);
    faces_ = new QLineEdit(record);
    // The hint and the description take the limit from the constant that readFaces enforces, so
    // the number promised here is the number accepted.
    faces_->setPlaceholderText(
        QStringLiteral("3,5,1,…（実験の画面で Ctrl+C、ここで Ctrl+V。%1 個まで）")
            .arg(maxRecordedFaces));
    faces_->setAccessibleName(QStringLiteral("記録したサイコロの目"));
    faces_->setAccessibleDescription(
        QStringLiteral("目をコンマで区切って、%1 個まで入れます").arg(maxRecordedFaces));
    // The filter has the field as its parent, so it lives exactly as long as the field it watches.
    faces_->installEventFilter(new AltKeysTypeNothing(faces_));
    auto* facesLabel = new QLabel(QStringLiteral("サイコロの目(&D):"), record);
    facesLabel->setBuddy(faces_);
    replayStatus_ = createResultLabel(record);
    // The five headings must stay in the order in which renderReplay fills columns 0 to 4. The
    // line breaks keep the last two narrow enough for the side column.
    replayTable_ = createTable({QStringLiteral("回"), QStringLiteral("目"), QStringLiteral("固定"),
                                QStringLiteral("詰める\n最少"), QStringLiteral("詰める\n最多")},
                               QStringLiteral("1 回ごとのどかし回数"), record);
    replayTable_->setMinimumHeight(90);
    auto* recordLayout = new QVBoxLayout(record);
    auto* facesRow = new QHBoxLayout;
    facesRow->addWidget(facesLabel);
    facesRow->addWidget(faces_, 1);
    recordLayout->addLayout(facesRow);
    recordLayout->addWidget(replayStatus_);
    recordLayout->addWidget(replayTable_, 1);
    replayReadings_ = new QLabel(qtext(theory::replayReadingText), record);
    replayReadings_->setWordWrap(true);
    replayReadings_->setFont(formFont(8));
    recordLayout->addWidget(replayReadings_);
    classTabs_->addTab(record, QStringLiteral("記録の目をたどる(&R)"));

    // The whole class: every group's result, pooled
    auto* groups = new QWidget(classTabs_);
    groupsEdit_ = new QPlainTextEdit(groups);
    groupsEdit_->setPlaceholderText(QStringLiteral(
        "1 行に 1 グループ。固定と詰めるのどかし回数（「16、7」）か、サイコロの目の記録。"
        "「1班: 16 7」のように名前を付けても構いません。"));
    groupsEdit_->setAccessibleName(QStringLiteral("グループごとの結果"));
    groupsEdit_->setAccessibleDescription(QStringLiteral(
        "1 行に 1 グループ、固定と詰めるのどかし回数か、サイコロの目の記録を入れます"));
    groupsEdit_->setTabChangesFocus(true); // a results list has no tabs to type; Tab moves on
    groupsEdit_->installEventFilter(new AltKeysTypeNothing(groupsEdit_));
    auto* groupsLabel = new QLabel(QStringLiteral("グループごとの結果(&T):"), groups);
    groupsLabel->setBuddy(groupsEdit_);
    groupsStatus_ = createResultLabel(groups);
    saveGroups_ = new QPushButton(QStringLiteral("グループを CSV で保存(&E)…"), groups);
    // The visible text carries a mnemonic and an ellipsis, which a screen reader has no use for,
    // so the name is given without them.
    saveGroups_->setAccessibleName(QStringLiteral("グループを CSV で保存"));
    auto* private_ = new QLabel(
        QStringLiteral("貼り付けた結果は、このコンピューターの外へは送られません。"), groups);
    private_->setWordWrap(true);
    private_->setFont(formFont(8));
    auto* groupsLayout = new QVBoxLayout(groups);
    groupsLayout->addWidget(groupsLabel);
    groupsLayout->addWidget(groupsEdit_, 1);
    groupsLayout->addWidget(groupsStatus_);
    auto* groupsButtons = new QHBoxLayout;
    groupsButtons->addStretch();
    groupsButtons->addWidget(saveGroups_);
    groupsLayout->addLayout(groupsButtons);
    groupsLayout->addWidget(private_);
    classTabs_->addTab(groups, QStringLiteral("グループの結果(&G)"));

    // Simulation and saving
    simulate_ = new QPushButton(
        QStringLiteral("%L1 クラスをシミュレーション(&S)").arg(simulatedClasses), this);
    // The caption holds a number filled in from simulatedClasses. Taking the name from the
    // finished caption, without its &, keeps the two from drifting apart.
    simulate_->setAccessibleName(simulate_->text().remove(QLatin1Char('&')));
    cancel_ = new QPushButton(QStringLiteral("中止(&C)"), this);
    cancel_->setAccessibleName(QStringLiteral("シミュレーションを中止"));
    progress_ = new QProgressBar(this);
    // SimulationRun reports whole percentages, so the bar can take them unchanged.
    progress_->setRange(0, 100);
    progress_->setFormat(QStringLiteral("%p %")); // spaced as every percentage of the window
    progress_->setAccessibleName(QStringLiteral("シミュレーションの進み具合"));
    progress_->setMinimumWidth(60);
    simulationStatus_ = createResultLabel(this);
    saveCharts_ = new QPushButton(QStringLiteral("グラフを PNG で保存(&P)…"), this);
    saveCharts_->setAccessibleName(QStringLiteral("グラフを PNG で保存"));
    saveTables_ = new QPushButton(QStringLiteral("表を CSV で保存(&V)…"), this);
    saveTables_->setAccessibleName(QStringLiteral("表を CSV で保存"));
    auto* actions = new QHBoxLayout;
    actions->addWidget(simulate_);
    actions->addWidget(progress_, 1);
    actions->addWidget(cancel_);
    actions->addSpacing(16);
    actions->addWidget(saveCharts_);
    actions->addWidget(saveTables_);

    auto* left = new QVBoxLayout;
    left->addWidget(charts_, 1);
    left->addWidget(comparison);
    auto* side = new QVBoxLayout;
    side->addWidget(counts);
    side->addWidget(classTabs_, 1);
    auto* middle = new QHBoxLayout;
    // The stretch factors share the width 5 to 2, so the charts get about five sevenths of it when
    // the window is widened.
    middle->addLayout(left, 5);
    middle->addLayout(side, 2);
    auto* layout = new QVBoxLayout(this);
    layout->addLayout(settings);
    layout->addLayout(middle, 1);
    layout->addLayout(actions);
    layout->addWidget(simulationStatus_);

    // Tab goes through the settings, the class's counts, the record, then the buttons.
    QWidget* order[] = {rolls_,    laneRule_,    fixedCount_, freeCount_,  classTabs_,
                        faces_,    replayTable_, groupsEdit_, saveGroups_, comparisonTable_,
                        simulate_, cancel_,      saveCharts_, saveTables_};
    // Each call places one widget right after another, so the pairs must be linked from front to
    // back: 1 after 0, then 2 after 1. A new control needs a place in the array above, or Tab
    // reaches it in the order of creation.
    for (std::size_t i = 1; i < std::size(order); ++i)
        setTabOrder(order[i - 1], order[i]);
    // A chart view would otherwise take the focus, and Tab would stop on a picture with nothing to
    // operate.
    for (DistributionChart* chart : {fixedChart_, freeChart_})
        chart->setFocusPolicy(Qt::NoFocus);

    // As large as is comfortable, but never larger than the screen it opens on, frame and
    // title bar included.
    const QSize comfortable(1280, 760);
    const QSize frameAllowance(16, 48);
    const QRect available = screen()->availableGeometry();
    // On a screen with 1366 x 728 available, the allowance leaves 1350 x 680, and bounding 1280 x
    // 760 by that gives 1280 x 680. The minimum size hint is applied last and raises either side
    // that the contents need larger.
    resize(comfortable.boundedTo(available.size() - frameAllowance).expandedTo(minimumSizeHint()));
}

// The handlers follow one pattern: write to the state, then render. A new control should do the
// same and should not change other widgets directly, since the next render would overwrite them
// from the state.
void TheoryWindow::connectControls() {
    connect(&recomputeSoon_, &QTimer::timeout, this, &TheoryWindow::catchUp);
    connect(rolls_, &QSpinBox::valueChanged, this, [this](int rolls) {
        setRolls(state_, rolls);
        // Starting a running timer begins its wait again. The render that follows still draws the
        // earlier exact results, and the new ones appear with catchUp.
        recomputeSoon_.start();
        render();
    });
    connect(laneRule_, &QComboBox::currentIndexChanged, this, [this](int index) {
        // No timer is needed here: the exact results already hold every lane rule, as the
        // comparison table shows, so the change only picks another of them.
        setLaneRule(state_, LaneRuleBox::ruleAt(index));
        render();
    });
    connect(fixedCount_, &QSpinBox::valueChanged, this, [this](int moves) {
        setFixedCount(state_, moves);
        render();
    });
    connect(freeCount_, &QSpinBox::valueChanged, this, [this](int moves) {
        setFreeCount(state_, moves);
        render();
    });
    connect(faces_, &QLineEdit::textChanged, this, [this](const QString& text) {
        // toStdString gives UTF-8. The render that follows does not write the field, so the
        // teacher's text and cursor stay as they are while typing.
        setFacesText(state_, text.toStdString());
        render();
    });
    connect(groupsEdit_, &QPlainTextEdit::textChanged, this, [this] {
        // The one signal of the field that carries no text; the document is the field's own
        // content, not a view drawn from the state.
        setGroupsText(state_, groupsEdit_->toPlainText().toStdString());
        render();
    });
    connect(saveGroups_, &QPushButton::clicked, this, [this] {
        askToSave(QStringLiteral("グループを保存"), QStringLiteral("dokashi-groups.csv"),
                  QStringLiteral("CSV ファイル (*.csv)"), &TheoryWindow::saveGroupsAs);
    });
    connect(simulate_, &QPushButton::clicked, this, &TheoryWindow::startSimulation);
    // This only raises a flag. The run ends when the worker notices it, and the window learns of
    // that through finished, as after a complete run.
    connect(cancel_, &QPushButton::clicked, simulation_, &SimulationRun::cancel);
    connect(simulation_, &SimulationRun::progressed, this, [this](int percent) {
        // Progress comes about every 30 ms, so only the simulation's own widgets are redrawn; a
        // full render would rebuild both charts and all tables each time.
        simulationProgressed(state_, percent);
        renderSimulation();
    });
    connect(simulation_, &SimulationRun::finished, this, &TheoryWindow::simulationFinished);
    connect(saveCharts_, &QPushButton::clicked, this, [this] {
        askToSave(QStringLiteral("グラフを保存"), QStringLiteral("dokashi-graph.png"),
                  QStringLiteral("PNG 画像 (*.png)"), &TheoryWindow::saveChartsAs);
    });
    connect(saveTables_, &QPushButton::clicked, this, [this] {
        askToSave(QStringLiteral("表を保存"), QStringLiteral("dokashi-tables.csv"),
                  QStringLiteral("CSV ファイル (*.csv)"), &TheoryWindow::saveTablesAs);
    });
}

// Brings the exact results up to date without the wait. The timer is stopped first, so that a
// pending change is not handled a second time later.
void TheoryWindow::recomputeNow() {
    recomputeSoon_.stop();
    catchUp();
}

void TheoryWindow::catchUp() {
    // catchUpExact tells whether it changed anything; when it did not, the window already shows
    // the state and is left alone.
    if (catchUpExact(state_))
        render();
}

void TheoryWindow::startSimulation() {
    // The leading :: picks the free function that updates the state, which the method of the same
    // name would otherwise hide. It also returns the request for the worker, so the seed shown and
    // the seed used come from one place.
    const theory::SimulationRequest request = ::startSimulation(state_, simulatedClasses);
    render();
    // The one button that can act while it runs; the start button is disabled.
    cancel_->setFocus();
    // Started last, because start emits progressed(0) before it returns, and that handler expects
    // a state that already knows of the run.
    simulation_->start(request);
}

void TheoryWindow::simulationFinished(const theory::SimulationResult& result) {
    ::simulationFinished(state_, result);
    // Rendering comes before the focus: the start button is still disabled until then, and a
    // disabled widget does not take the focus.
    render();
    simulate_->setFocus();
}

// Reads the state and writes only widgets, so it may follow any change and may run twice without
// harm. Each part clears or replaces what it drew before, which is why the parts also run when
// they have nothing to show.
void TheoryWindow::render() {
    renderSettings();
    renderCharts();
    renderReplay();
    renderGroups();
    renderComparison();
    renderSimulation();
}

// Without the blockers, setting a value would call its handler, which renders again from inside
// this render. Lowering a maximum could also report a clipped count as if the teacher had entered
// it.
void TheoryWindow::renderSettings() {
    // The controls show the state; what they report while being set is already in it.
    const QSignalBlocker blockRolls(rolls_), blockRule(laneRule_), blockFixed(fixedCount_),
        blockFree(freeCount_);
    rolls_->setValue(state_.rolls);
    laneRule_->showRule(state_.laneRule);
    for (auto [box, count] :
         {std::pair{fixedCount_, state_.fixedCount}, std::pair{freeCount_, state_.freeCount}}) {
        // The maximum goes first, since a box clips its value to the range: with an old maximum of
        // 10 and a new one of 20, a count of 15 set first would become 10. The limit follows the
        // rolls of the computed results, the ones the charts show.
        box->setMaximum(state_.exact.rolls);
        box->setValue(count.value_or(-1));
    }
}

void TheoryWindow::renderCharts() {
    // Titles and descriptions below use exact.rolls instead of state_.rolls. While a recomputation
    // is pending the two can differ, and the heading must name the rolls that the bars were
    // computed for.
    const theory::ExactResults& exact = state_.exact;
    const theory::Distribution& fixed = exact.distribution(Policy::Fixed);
    const theory::Distribution& free = exact.distribution(state_.freePolicy());
    // Computed once from both distributions, so that equal heights mean equal chances when the two
    // charts are compared by eye.
    const DistributionChart::Scale scale = sharedScale(fixed, free);
    // Null when there is no result that belongs to the current state; every use below tests it
    // first.
    const theory::SimulationResult* simulated = state_.currentSimulation();
    // One legend serves both charts, so a count entered for either policy is enough to list the
    // class's line.
    const QString legend = legendText(state_.fixedCount || state_.freeCount, simulated != nullptr,
                                      !state_.groups.groups.empty());
    legend_->setText(legend);
    // The legend is markup, so its plain text is taken out for the screen reader, which would
    // otherwise be given the tags.
    legend_->setAccessibleName(QTextDocumentFragment::fromHtml(legend).toPlainText());

    // What differs between the two charts, so that one loop body serves both. The distribution is
    // a reference into the state, valid here because nothing in the loop changes the state.
    struct View {
        DistributionChart* chart;
        QLabel* mark;
        QString title;
        QString chartTitle;
        const theory::Distribution& distribution;
        std::optional<int> count;
        Policy policy;
    };
    for (const View& v : {View{fixedChart_, fixedMark_, fixedTitle(),
                               QStringLiteral("固定するとき（サイコロ %1 回）").arg(exact.rolls),
                               fixed, state_.fixedCount, Policy::Fixed},
                          View{freeChart_, freeMark_, freeTitle(state_.laneRule),
                               QStringLiteral("奥から詰めるとき（%1、サイコロ %2 回）")
                                   .arg(ruleTitle(state_.laneRule))
                                   .arg(exact.rolls),
                               free, state_.freeCount, state_.freePolicy()}}) {
        v.chart->showDistribution(v.chartTitle, v.distribution, scale);
        v.chart->markClassCount(v.count.value_or(-1));
        // This sentence is used twice, in the label and in the chart's accessible description, so
        // that a listener gets the same figures as a reader.
        QString text =
            QStringLiteral("%1：平均 %2。").arg(v.title, movesText(v.distribution.mean()));
        text +=
            v.count
                ? atMostText(*v.count, v.distribution.atMost(*v.count)) + QStringLiteral("。")
                : QStringLiteral("クラスの回数を入れると、その回数以下のクラスの割合が出ます。");
        v.mark->setText(text);
        // The sentence is inserted last because it may hold percent signs of its own, as in "60.18
        // %", and a later arg would search it for place markers.
        QString description = QStringLiteral("サイコロ %1 回。%2").arg(exact.rolls).arg(text);
        if (simulated) {
            const theory::PolicySummary& s = simulated->summary(v.policy);
            v.chart->showSimulated(s.histogram, simulated->experiments);
            description += QStringLiteral("%L1 クラスのシミュレーションでは平均 %2。")
                               .arg(simulated->experiments)
                               .arg(movesText(s.mean));
        } else {
            // The charts live on between renders, so points from an earlier run stay until they
            // are removed.
            v.chart->clearSimulated();
        }
        // A fixed count is a single number, so both ends are equal, while the other policy keeps
        // the range of the group: 7 to 7 is a dot, 5 to 9 a bar. An empty list is passed on as
        // well, which takes away the groups of the previous render.
        std::vector<DistributionChart::GroupSpan> spans;
        for (const theory::GroupResult& g : state_.groups.groups)
            spans.push_back(v.policy == Policy::Fixed
                                ? DistributionChart::GroupSpan{g.fixed, g.fixed}
                                : DistributionChart::GroupSpan{g.freeLeast, g.freeMost});
        v.chart->showGroups(spans);
        // Without groups there is no mean to report, so the sentence is left out.
        if (!spans.empty()) {
            const theory::ClassSummary& c = state_.groupSummary;
            description += QStringLiteral("%1 グループの平均 %2。")
                               .arg(c.groups)
                               .arg(v.policy == Policy::Fixed
                                        ? movesText(c.fixedMean)
                                        : meanRangeText(c.freeMeanLeast, c.freeMeanMost));
        }
        // Set at the end, once the parts about the simulation and the groups have been added.
        v.chart->setAccessibleDescription(description);
    }
}

// Fills the table first, then chooses one status text: an error, the hint for an empty field, or
// the comparison with the class's counts. The first that applies wins.
void TheoryWindow::renderReplay() {
    const std::vector<theory::ReplayRow>& rows = state_.replay;
    // Resizing drops the rows of a longer record shown before; the cells that remain are replaced
    // below.
    replayTable_->setRowCount(static_cast<int>(rows.size()));
    for (const theory::ReplayRow& r : rows) {
        // Rolls are numbered from 1 and table rows from 0, so roll 1 goes into row 0.
        const int row = r.roll - 1;
        setCell(replayTable_, row, 0, QString::number(r.roll));
        setCell(replayTable_, row, 1, QString::number(r.face));
        setCell(replayTable_, row, 2, QString::number(r.fixed));
        setCell(replayTable_, row, 3, QString::number(r.freeLeast));
        setCell(replayTable_, row, 4, QString::number(r.freeMost));
    }
    if (!state_.faces.error.empty()) {
        replayStatus_->setText(qtext(state_.faces.error));
        return;
    }
    // No error and no rows together mean a blank field, so the hint appears instead of a
    // complaint.
    if (rows.empty()) {
        replayStatus_->setText(
            QStringLiteral("記録の目を入れると、1 回ごとのどかし回数をたどれます。"));
        return;
    }
    // The last row speaks for the whole record: its roll is the number of faces, and its counts
    // are the ones compared with the class's totals. The check above guarantees that it exists.
    const theory::ReplayRow& last = rows.back();
    // Equal ends are written once: 7 and 7 give "7", while 5 and 9 give "5 ～ 9".
    const QString freeRange =
        last.freeLeast == last.freeMost
            ? QString::number(last.freeLeast)
            : QStringLiteral("%1 ～ %2").arg(last.freeLeast).arg(last.freeMost);
    QString summary =
        QStringLiteral("%1 回の目では、固定するとき %2 回、奥から詰めるとき %3 回です。")
            .arg(last.roll)
            .arg(last.fixed)
            .arg(freeRange);
    // The condition asks whether a count was entered, not whether it is nonzero, so an entered 0
    // is compared like any other number.
    if (const std::optional<int> fixed = state_.fixedCount)
        summary +=
            *fixed == last.fixed
                ? QStringLiteral("固定するときの %1 回は記録の目と合っています。").arg(*fixed)
                : QStringLiteral("固定するときの %1 回は記録の目と合いません。").arg(*fixed);
    // How the lanes were chosen is not in the record, so a count is accepted anywhere in the
    // range, ends included: for 5 to 9, both 5 and 9 are possible and 10 is not.
    if (const std::optional<int> free = state_.freeCount)
        summary +=
            *free >= last.freeLeast && *free <= last.freeMost
                ? QStringLiteral("奥から詰めるときの %1 回は、ありうる回数です。").arg(*free)
                : QStringLiteral("奥から詰めるときの %1 回には、どう列を選んでもなりません。")
                      .arg(*free);
    replayStatus_->setText(summary);
}

// Usable lines and faulty ones are reported together: the summary of the groups that could be read
// comes first, then one message for each faulty line, so a typing error in one group does not hide
// the rest.
void TheoryWindow::renderGroups() {
    const theory::ClassSummary& c = state_.groupSummary;
    saveGroups_->setEnabled(c.groups > 0);
    QStringList lines;
    if (c.groups > 0) {
        // The number goes in first; the five texts then fill %2 to %6 in a single pass, so none of
        // them is searched for place markers.
        lines << QStringLiteral("%1 グループの平均：固定するとき %2（理論 %3）、%4 %5（理論 %6）。")
                     .arg(c.groups)
                     .arg(movesText(c.fixedMean), movesText(c.exactFixedMean),
                          freeTitle(state_.laneRule),
                          meanRangeText(c.freeMeanLeast, c.freeMeanMost),
                          movesText(c.exactFreeMean));
        QString more = QStringLiteral("固定のほうがどかし回数が多かったのは %1 グループ中 %2"
                                      "（理論では %3 の確率）。")
                           .arg(c.groups)
                           .arg(c.fixedMore)
                           .arg(percentText(c.exact.fixedMore));
        // A group that gave only its record has a range for one policy, which may not settle the
        // question. Such groups are named separately, so that the count above is not read as if
        // all others went the opposite way.
        if (c.undecided > 0)
            more += QStringLiteral("記録だけではどちらが多いか決まらないのが %1 グループ。")
                        .arg(c.undecided);
        lines << more;
    } else if (state_.groups.errors.empty()) {
        lines << QStringLiteral("グループの結果を貼り付けると、まとめてグラフに出ます。");
    }
    for (const theory::GroupLineError& e : state_.groups.errors)
        lines << qtext(e.message);
    groupsStatus_->setText(lines.join(QLatin1Char('\n')));
}

// Row i belongs to laneRules[i], the same order as the items of the lane rule box. All rules are
// listed whichever is chosen, so the teacher can compare them without switching.
void TheoryWindow::renderComparison() {
    for (std::size_t i = 0; i < theory::laneRules.size(); ++i) {
        const theory::LaneRule rule = theory::laneRules[i];
        const theory::Comparison& c = state_.exact.comparison(rule);
        const int row = static_cast<int>(i);
        setCell(comparisonTable_, row, 0, ruleTitle(rule));
        setCell(comparisonTable_, row, 1, percentText(c.fixedMore));
        setCell(comparisonTable_, row, 2, percentText(c.equal));
        setCell(comparisonTable_, row, 3, percentText(c.freeMore));
        // The selection marks the rule in use. A row clicked by the teacher changes nothing else,
        // and the next render moves the selection back.
        if (rule == state_.laneRule)
            comparisonTable_->selectRow(row);
    }
}

void TheoryWindow::renderSimulation() {
    const CompanionState::Simulation& s = state_.simulation;
    // Exactly one of the two buttons is enabled at any time, so a second run cannot be started
    // from here while one is going.
    simulate_->setEnabled(!s.running);
    cancel_->setEnabled(s.running);
    progress_->setValue(s.percent);
    // The run in progress has its own seed, kept apart from the seed of the finished result, which
    // the charts may still be showing.
    if (s.running) {
        simulationStatus_->setText(
            QStringLiteral("シミュレーション中…（乱数の種 %1）").arg(s.runningSeed));
        return;
    }
    const theory::SimulationResult* result = state_.currentSimulation();
    // After a cancel the charts still show the run before it, if any, and the text says whose.
    const QString cancelled =
        s.cancelled ? QStringLiteral("シミュレーションを中止しました。") : QString();
    // With no result the text is either the notice of the cancel or empty, which also removes the
    // line about a result that no longer applies.
    if (!result) {
        simulationStatus_->setText(cancelled);
        return;
    }
    // The percent sign after 95 is followed by a space, not a digit, so arg does not take it for a
    // place marker.
    auto interval = [](const theory::PolicySummary& p) {
        return QStringLiteral("平均 %1 回（95 % 信頼区間 %2 ～ %3 回）")
            .arg(p.mean, 0, 'f', 2)
            .arg(p.ci95Low, 0, 'f', 2)
            .arg(p.ci95High, 0, 'f', 2);
    };
    // The last three texts are inserted in one call, so the percent signs inside the intervals are
    // not searched again. The notice of a cancel stands in front and is empty otherwise.
    simulationStatus_->setText(
        cancelled +
        QStringLiteral("%L1 クラスのシミュレーション（乱数の種 %2）：固定するとき %3、%4 %5")
            .arg(result->experiments)
            .arg(s.seed)
            .arg(interval(result->summary(Policy::Fixed)), freeTitle(state_.laneRule),
                 interval(result->summary(state_.freePolicy()))));
}

bool TheoryWindow::saveGroupsAs(const QString& path) const {
    // The rolls saved are those of the computed results, as in the charts, even if a newer number
    // is still waiting in the box.
    const std::string text =
        theory::csvText(theory::groupsCsv(state_.groups.groups, state_.exact.rolls));
    return writeFile(path, text);
}

bool TheoryWindow::saveChartsAs(const QString& path) const {
    // Takes the widget as it is drawn now, in its present size, so a larger window gives a larger
    // picture. The format is named outright and does not depend on the ending of the chosen file
    // name.
    return charts_->grab().save(path, "PNG");
}

bool TheoryWindow::saveTablesAs(const QString& path) const {
    // Every table in one file, as the page saves it, beginning with the rolls and the seed.
    return writeFile(path,
                     theory::savedTablesCsv({&state_.exact, &state_.replay,
                                             state_.currentSimulation(), &state_.groups.groups}));
}

// Shared by the three save buttons, which differ only in their texts and in the method passed as
// save. Those methods report success as a bool and show nothing themselves, so the message about a
// failure is made here.
void TheoryWindow::askToSave(const QString& title, const QString& suggestion, const QString& filter,
                             bool (TheoryWindow::*save)(const QString&) const) {
    const QString path = QFileDialog::getSaveFileName(this, title, suggestion, filter);
    // An empty path means the dialog was closed without a choice. The test comes first, so that
    // nothing is written then and no warning appears.
    if (!path.isEmpty() && !(this->*save)(path))
        QMessageBox::warning(this, windowTitle(),
                             QStringLiteral("「%1」に保存できませんでした。").arg(path));
}
