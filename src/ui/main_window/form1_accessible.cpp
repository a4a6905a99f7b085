// SPDX-FileCopyrightText: 2026 The parking-experiment authors
// SPDX-License-Identifier: MIT
#include "ui/main_window/form1_accessible.h"

#include "ui/main_window/form1.h"
#include "ui/shared/form1_accessibility.h"

#include <QAccessibleWidget>

#include <algorithm>
#include <vector>

namespace {

// The window's accessible children are its controls in reading order; lines are left out.
class Form1Accessible final : public QAccessibleWidget {
public:
    explicit Form1Accessible(Form1* form) : QAccessibleWidget(form, QAccessible::Window) {}

    // The count, child and indexOfChild all rebuild the list through controls(), so they agree
    // with one another and follow the controls that exist at that moment.
    int childCount() const override { return static_cast<int>(controls().size()); }

    QAccessibleInterface* child(int index) const override {
        const std::vector<QWidget*> all = controls();
        // An index outside the list gives null, as a client may ask with a stale one.
        if (index < 0 || index >= static_cast<int>(all.size()))
            return nullptr;
        return QAccessible::queryAccessibleInterface(all[static_cast<std::size_t>(index)]);
    }

    // The match is on the widget behind the interface, not on the interface pointer. Null, or a
    // widget outside the reading order, gives -1.
    int indexOfChild(const QAccessibleInterface* child) const override {
        if (!child)
            return -1;
        const std::vector<QWidget*> all = controls();
        const auto found = std::find(all.begin(), all.end(), child->object());
        return found == all.end() ? -1 : static_cast<int>(found - all.begin());
    }

private:
    // Keys without a widget are skipped, so the list is shorter while the window is still being
    // built and holds no null entry.
    std::vector<QWidget*> controls() const {
        const auto* form = static_cast<const Form1*>(widget());
        std::vector<QWidget*> all;
        for (const ControlDef* def : form1ReadingOrder())
            if (QWidget* control = form->control(def->key))
                all.push_back(control);
        return all;
    }
};

// Null for any other class leaves the choice of interface to Qt.
QAccessibleInterface* form1Interface(const QString& className, QObject* object) {
    if (className == QLatin1String("Form1") && object && object->isWidgetType())
        return new Form1Accessible(static_cast<Form1*>(object));
    return nullptr;
}

} // namespace

void useForm1ReadingOrder() {
    // The static makes a second call do nothing, so the factory is not installed twice.
    static const bool installed = [] {
        QAccessible::installFactory(form1Interface);
        return true;
    }();
    (void)installed;
}
