// SPDX-FileCopyrightText: 2026 The parking-experiment authors
// SPDX-License-Identifier: MIT
#include "ui/theory_window/groups_panel.h"

#include "ui/common/form_font.h"
#include "ui/common/qt_text.h"
#include "ui/shared/companion_texts.h"
#include "ui/theory_window/panel_parts.h"

#include <QHBoxLayout>
#include <QLabel>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QVBoxLayout>

namespace texts = companion_texts;

// Lays out the field for the pasted results, the status text under it and the save button. draw()
// writes only the status and the button's state and never the field, so redrawing while someone
// types does not disturb the text or the cursor.
GroupsPanel::GroupsPanel(QWidget* parent) : QWidget(parent) {
    lines = new QPlainTextEdit(this);
    lines->setPlaceholderText(qtext(texts::groupsPlaceholder));
    lines->setAccessibleName(qtext(texts::groupsName));
    lines->setAccessibleDescription(qtext(texts::groupsDescription));
    lines->setTabChangesFocus(true); // a results list has no tabs to type; Tab moves on
    // draw() can disable the save button, and its Alt+E would then reach this field as a typed
    // letter.
    typeNoAltKeys(lines);
    status = createResultLabel(this);
    save = new QPushButton(withKey(texts::saveGroups, 'E') + QStringLiteral("…"), this);
    // Keeps the access key and the ellipsis out of what is read aloud.
    save->setAccessibleName(qtext(texts::saveGroups));
    auto* stayHere = new QLabel(qtext(texts::stayHere), this);
    stayHere->setWordWrap(true);
    stayHere->setFont(formFont(8));
    auto* layout = new QVBoxLayout(this);
    auto* label = new QLabel(withKey(texts::groupsLabel, 'T') + QLatin1Char(':'), this);
    // Makes the label's Alt+T move the focus to the field.
    label->setBuddy(lines);
    layout->addWidget(label);
    layout->addWidget(lines, 1);
    layout->addWidget(status);
    auto* buttons = new QHBoxLayout;
    buttons->addStretch();
    buttons->addWidget(save);
    layout->addLayout(buttons);
    layout->addWidget(stayHere);
}

void GroupsPanel::draw(const companion::GroupsView& view) {
    save->setEnabled(view.canSave);
    QStringList shown;
    // The summary comes before the errors, one line each; with both empty the status is cleared.
    for (const std::vector<std::string>* part : {&view.summary, &view.errors})
        for (const std::string& line : *part)
            shown << qtext(line);
    status->setText(shown.join(QLatin1Char('\n')));
}
