// SPDX-FileCopyrightText: 2026 The parking-experiment authors
// SPDX-License-Identifier: MIT
#pragma once

#include "ui/companion/companion_view.h"

#include <QWidget>

class QLabel;
class QPlainTextEdit;
class QPushButton;

// The whole class: every group's result pasted one a line, and what they show together.
class GroupsPanel final : public QWidget {
    Q_OBJECT

public:
    explicit GroupsPanel(QWidget* parent);
    void draw(const companion::GroupsView& view);

    QPlainTextEdit* lines;
    QLabel* status;
    QPushButton* save;
};
