// SPDX-FileCopyrightText: 2026 The parking-experiment authors
// SPDX-License-Identifier: MIT
#pragma once

#include "ui/companion/companion_view.h"

#include <QWidget>

class QLabel;
class QLineEdit;
class QTableWidget;

// The record pasted in, replayed roll by roll, with the verdict on the class's counts.
class ReplayPanel final : public QWidget {
    Q_OBJECT

public:
    explicit ReplayPanel(QWidget* parent);
    void draw(const companion::ReplayView& view);
    void drawEntries(const companion::EntriesView& view);

    QLineEdit* faces;
    QLabel* status;
    QTableWidget* table;
    QLabel* readings;
};
