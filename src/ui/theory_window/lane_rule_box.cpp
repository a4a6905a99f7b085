// SPDX-FileCopyrightText: 2026 The parking-experiment authors
// SPDX-License-Identifier: MIT
#include "ui/theory_window/lane_rule_box.h"

#include "ui/common/qt_text.h"

#include <QAbstractItemView>
#include <QAccessibleWidget>

namespace {

// Describes the box to assistive technology: the chosen rule is its value, the list its one child,
// and both of its actions open that list. The factory below hands this adapter to Qt by class
// name, and the box's constructor installs the factory. Filling the box and choosing a rule go
// through showRules().
class LaneRuleBoxAccessible final : public QAccessibleWidget {
public:
    explicit LaneRuleBoxAccessible(QComboBox* box)
        : QAccessibleWidget(box, QAccessible::ComboBox) {}

    QString text(QAccessible::Text t) const override {
        if (t == QAccessible::Value)
            return box()->currentText();
        // Other texts, the name among them, come from the widget's own accessible properties.
        return QAccessibleWidget::text(t);
    }
    // The list that pops up, as the toolkit's own combo box has it.
    int childCount() const override { return 1; }
    QAccessibleInterface* child(int index) const override {
        return index == 0 ? QAccessible::queryAccessibleInterface(box()->view()) : nullptr;
    }
    // Mirrors child(): 0 for the list and -1 for anything else, so the two must change together.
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

// Returning null for other classes lets Qt go on looking for an interface elsewhere.
QAccessibleInterface* laneRuleBoxAccessible(const QString& className, QObject* object) {
    if (className == QLatin1String(LaneRuleBox::staticMetaObject.className()) && object &&
        object->isWidgetType())
        return new LaneRuleBoxAccessible(static_cast<QComboBox*>(object));
    return nullptr;
}

} // namespace

LaneRuleBox::LaneRuleBox(QWidget* parent) : QComboBox(parent) {
    // A static local runs its initializer once, so further boxes do not install the factory again.
    static const bool installed = [] {
        QAccessible::installFactory(laneRuleBoxAccessible);
        return true;
    }();
    (void)installed;
}

void LaneRuleBox::showRules(const std::vector<std::string>& titles, int chosen) {
    // The items are rebuilt only when their number changes, so the titles must stay the same while
    // their number does.
    if (count() != static_cast<int>(titles.size())) {
        clear();
        for (const std::string& title : titles)
            addItem(qtext(title));
    }
    setCurrentIndex(chosen);
}
