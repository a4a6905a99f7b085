// SPDX-FileCopyrightText: 2026 The parking-experiment authors
// SPDX-License-Identifier: MIT
#include "ui/theory_window/replay_panel.h"

#include "ui/common/form_font.h"
#include "ui/common/qt_text.h"
#include "ui/companion/companion.h"
#include "ui/shared/companion_texts.h"
#include "ui/theory_window/panel_parts.h"

#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QSignalBlocker>
#include <QTableWidget>
#include <QVBoxLayout>

namespace texts = companion_texts;

// Lays out the field for the recorded faces, the status, the replay table and the notes on reading
// it. Output and input are written apart: draw() fills the table and status and leaves the field
// alone, while drawEntries() writes the field.
ReplayPanel::ReplayPanel(QWidget* parent) : QWidget(parent) {
    faces = new QLineEdit(this);
    faces->setPlaceholderText(qtext(texts::facesPlaceholder(companion::maxRecordedFaces)));
    faces->setAccessibleName(qtext(texts::facesName));
    faces->setAccessibleDescription(qtext(texts::facesDescription(companion::maxRecordedFaces)));
    typeNoAltKeys(faces);
    status = createResultLabel(this);
    table = createTable(this);
    table->setMinimumHeight(90);
    readings = new QLabel(qtext(texts::replayReadings), this);
    readings->setWordWrap(true);
    readings->setFont(formFont(8));
    auto* layout = new QVBoxLayout(this);
    auto* facesRow = new QHBoxLayout;
    // The label takes the field as its buddy, so the field must exist by now; Alt+D then moves the
    // focus to it.
    facesRow->addWidget(createBuddyLabel(texts::facesLabel, 'D', faces, this));
    facesRow->addWidget(faces, 1);
    layout->addLayout(facesRow);
    layout->addWidget(status);
    layout->addWidget(table, 1);
    layout->addWidget(readings);
}

void ReplayPanel::draw(const companion::ReplayView& view) {
    fillTable(table, view.table);
    status->setText(qtext(view.status));
}

void ReplayPanel::drawEntries(const companion::EntriesView& view) {
    // setText() would emit textChanged, and a listener would take the program's own writing for a
    // new entry. The signals stay blocked until this method returns.
    const QSignalBlocker block(faces);
    faces->setText(qtext(view.faces));
}
