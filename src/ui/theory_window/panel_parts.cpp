// SPDX-FileCopyrightText: 2026 The parking-experiment authors
// SPDX-License-Identifier: MIT
#include "ui/theory_window/panel_parts.h"

#include "ui/common/qt_text.h"

#include <QHeaderView>
#include <QKeyEvent>
#include <QLabel>
#include <QTableWidget>

namespace {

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
            if ((key->modifiers() & Qt::AltModifier) && !key->text().isEmpty())
                return true;
        }
        return QObject::eventFilter(watched, event);
    }
};

} // namespace

QTableWidget* createTable(QWidget* parent) {
    auto* table = new QTableWidget(0, 0, parent);
    table->verticalHeader()->setVisible(false);
    table->setEditTriggers(QAbstractItemView::NoEditTriggers);
    table->setSelectionBehavior(QAbstractItemView::SelectRows);
    table->setTabKeyNavigation(false); // Tab leaves the table, the arrows move inside it
    table->horizontalHeader()->setSectionResizeMode(QHeaderView::Stretch);
    // Rows a line of text tall, so more of them fit on a small screen.
    table->verticalHeader()->setDefaultSectionSize(table->fontMetrics().height() + 8);
    return table;
}

void fillTable(QTableWidget* table, const companion::Table& contents) {
    table->setAccessibleName(qtext(contents.name));
    QStringList headings;
    for (const std::string& h : contents.headings)
        headings << qtext(h);
    table->setColumnCount(static_cast<int>(headings.size()));
    table->setHorizontalHeaderLabels(headings);
    table->setRowCount(static_cast<int>(contents.rows.size()));
    for (std::size_t r = 0; r < contents.rows.size(); ++r)
        for (std::size_t c = 0; c < contents.rows[r].size(); ++c) {
            auto* item = new QTableWidgetItem(qtext(contents.rows[r][c]));
            item->setTextAlignment(c == 0 ? Qt::AlignLeft | Qt::AlignVCenter
                                          : Qt::AlignRight | Qt::AlignVCenter);
            table->setItem(static_cast<int>(r), static_cast<int>(c), item);
        }
}

QLabel* createResultLabel(QWidget* parent) {
    auto* label = new QLabel(parent);
    label->setWordWrap(true);
    label->setTextInteractionFlags(Qt::TextSelectableByKeyboard | Qt::TextSelectableByMouse);
    return label;
}

QString withKey(std::string_view text, char key) {
    return qtext(text) + QStringLiteral("(&%1)").arg(QLatin1Char(key));
}

QLabel* createBuddyLabel(std::string_view text, char key, QWidget* buddy, QWidget* parent) {
    auto* label = new QLabel(withKey(text, key) + QLatin1Char(':'), parent);
    label->setBuddy(buddy);
    return label;
}

void typeNoAltKeys(QWidget* field) { field->installEventFilter(new AltKeysTypeNothing(field)); }
