// SPDX-FileCopyrightText: 2026 The parking-experiment authors
// SPDX-License-Identifier: MIT
#include "ui/theory_window/settings_panel.h"

#include "theory/lot_rules.h"
#include "ui/common/qt_text.h"
#include "ui/companion/class_count.h"
#include "ui/shared/companion_texts.h"
#include "ui/theory_window/lane_rule_box.h"
#include "ui/theory_window/panel_parts.h"

#include <QFormLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QSignalBlocker>
#include <QSpinBox>

namespace texts = companion_texts;

namespace {

// Builds the settings row and the class's two count boxes, and paints the companion's state into
// them. State comes in through the draw methods, which set the controls with signals blocked; the
// user's edits leave as the controls' own change signals, which the window forwards. In a count
// box -1 stands for no count: countText turns it into an empty string, and drawEntries shows text
// that gives no count in range as -1.
QSpinBox* createCountBox(bool fixed, QWidget* parent) {
    auto* box = new QSpinBox(parent);
    // Up to the most rolls there can be: a count stays as entered when the rolls are
    // lowered, and the charts say it is out of range.
    box->setRange(-1, theory::maxRolls);
    // A new spin box holds 0, which is a real count here, so the empty value has to be set; the
    // special text shows at the lowest value only.
    box->setValue(-1);
    box->setSpecialValueText(qtext(texts::noCount));
    box->setSuffix(QLatin1Char(' ') + qtext(texts::movesUnit));
    box->setAccessibleName(qtext(texts::countName(fixed)));
    box->setAccessibleDescription(qtext(texts::countDescription));
    return box;
}

} // namespace

// Zero stays a count: -1 gives an empty string, 0 gives "0" and 12 gives "12".
std::string countText(int boxValue) {
    return boxValue < 0 ? std::string() : std::to_string(boxValue);
}

SettingsPanel::SettingsPanel(QWidget* parent) : QWidget(parent) {
    rolls = new QSpinBox(this);
    rolls->setRange(theory::minRolls, theory::maxRolls);
    rolls->setSuffix(QLatin1Char(' ') + qtext(texts::movesUnit));
    rolls->setAccessibleName(qtext(texts::rollsLabel));
    laneRule = new LaneRuleBox(this);
    laneRule->setAccessibleName(qtext(texts::laneRuleName));
    laneRule->setAccessibleDescription(qtext(texts::laneRuleDescription));
    status = createResultLabel(this);
    status->setWordWrap(false);
    auto* row = new QHBoxLayout(this);
    row->setContentsMargins(0, 0, 0, 0);
    row->addWidget(createBuddyLabel(texts::rollsLabel, 'N', rolls, this));
    row->addWidget(rolls);
    row->addSpacing(24);
    row->addWidget(createBuddyLabel(texts::laneRuleLabel, 'L', laneRule, this));
    row->addWidget(laneRule);
    row->addSpacing(16);
    row->addWidget(status);
    row->addStretch();
}

void SettingsPanel::draw(const companion::SettingsView& view) {
    // The controls show the companion's state; what they report while being set is in it.
    const QSignalBlocker blockRolls(rolls), blockRule(laneRule);
    rolls->setValue(view.rolls);
    laneRule->showRules(view.laneRules, view.laneRule);
    status->setText(qtext(view.status));
}

CountsPanel::CountsPanel(QWidget* parent) : QGroupBox(parent) {
    fixedCount = createCountBox(true, this);
    freeCount = createCountBox(false, this);
    auto* form = new QFormLayout(this);
    form->addRow(withKey(texts::fixedName, 'F') + QLatin1Char(':'), fixedCount);
    form->addRow(withKey(texts::freeName, 'B') + QLatin1Char(':'), freeCount);
}

void CountsPanel::draw(const companion::SettingsView& view) { setTitle(qtext(view.countsTitle)); }

void CountsPanel::drawEntries(const companion::EntriesView& view) {
    for (auto [box, text] :
         {std::pair{fixedCount, &view.fixedCount}, std::pair{freeCount, &view.freeCount}}) {
        // Read against the highest number of rolls, not the number now set, so lowering the rolls
        // does not blank a box.
        const companion::ClassCount count = companion::readClassCount(*text, theory::maxRolls);
        // Unblocked, a box falling back to -1 would report the change, and the companion would
        // receive an empty text in place of the one it holds.
        const QSignalBlocker block(box);
        box->setValue(count.inRange() ? count.moves : -1);
    }
}
