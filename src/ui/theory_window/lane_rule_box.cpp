// SPDX-FileCopyrightText: 2026 The parking-experiment authors
// SPDX-License-Identifier: MIT
#include "ui/theory_window/lane_rule_box.h"

#include <QAbstractItemView>
#include <QAccessibleWidget>

#include <algorithm>

namespace {

// Fills a combo box with the lane rules and gives it an accessible interface whose value is the
// chosen rule. The constructor registers a factory with the toolkit, which calls it when assistive
// technology asks about a widget; the factory answers for this class alone. Items follow the order
// of theory::laneRules, which lets showRule and ruleAt turn a rule into an index and back.
class LaneRuleBoxAccessible final : public QAccessibleWidget {
public:
    explicit LaneRuleBoxAccessible(QComboBox* box)
        : QAccessibleWidget(box, QAccessible::ComboBox) {}

    QString text(QAccessible::Text t) const override {
        if (t == QAccessible::Value)
            return box()->currentText();
        // The name is answered here, from what setAccessibleName stored.
        return QAccessibleWidget::text(t);
    }
    // The list that pops up, as the toolkit's own combo box has it.
    int childCount() const override { return 1; }
    QAccessibleInterface* child(int index) const override {
        return index == 0 ? QAccessible::queryAccessibleInterface(box()->view()) : nullptr;
    }
    int indexOfChild(const QAccessibleInterface* child) const override {
        return child && child->object() == box()->view() ? 0 : -1;
    }
    QStringList actionNames() const override { return {showMenuAction(), pressAction()}; }
    void doAction(const QString& action) override {
        if (action == showMenuAction() || action == pressAction())
            box()->showPopup();
    }

private:
    QComboBox* box() const { return static_cast<QComboBox*>(widget()); }
};

QAccessibleInterface* laneRuleBoxAccessible(const QString& className, QObject* object) {
    if (className == QLatin1String(LaneRuleBox::staticMetaObject.className()) && object &&
        object->isWidgetType())
        return new LaneRuleBoxAccessible(static_cast<QComboBox*>(object));
    // Null leaves every other widget to the toolkit's other factories.
    return nullptr;
}

QString qtext(std::string_view utf8) {
    return QString::fromUtf8(utf8.data(), static_cast<qsizetype>(utf8.size()));
}

} // namespace

LaneRuleBox::LaneRuleBox(QWidget* parent) : QComboBox(parent) {
    // A static initialiser runs once, so a second box does not install the factory again.
    static const bool installed = [] {
        QAccessible::installFactory(laneRuleBoxAccessible);
        return true;
    }();
    (void)installed;
    for (theory::LaneRule rule : theory::laneRules)
        addItem(qtext(theory::laneRuleTitle(rule)));
}

void LaneRuleBox::showRule(theory::LaneRule rule) {
    const auto at = std::find(theory::laneRules.begin(), theory::laneRules.end(), rule);
    setCurrentIndex(static_cast<int>(at - theory::laneRules.begin()));
}

// An index outside the list is clamped: -1, no current item, gives the first rule.
theory::LaneRule LaneRuleBox::ruleAt(int index) {
    return theory::laneRules[static_cast<std::size_t>(
        std::clamp(index, 0, static_cast<int>(theory::laneRules.size()) - 1))];
}
