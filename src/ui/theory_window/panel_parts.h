// SPDX-FileCopyrightText: 2026 The parking-experiment authors
// SPDX-License-Identifier: MIT
#pragma once

#include "ui/companion/companion_view.h"

#include <QString>

#include <string_view>

class QLabel;
class QTableWidget;
class QWidget;

// What the companion's panels are built from.

// A table a screen reader and the arrow keys can read, Tab leaving it; its headings and
// name come with its first fill.
QTableWidget* createTable(QWidget* parent);
// Writes the table's headings and rows; the first column reads as a heading, the numbers
// are aligned right.
void fillTable(QTableWidget* table, const companion::Table& contents);

// A label whose text is a result: it is what a screen reader reads, so the label takes no
// accessible name of its own that would stand in for it.
QLabel* createResultLabel(QWidget* parent);

// A label for a control with the access key `key`: "サイコロをふる回数(&N):".
QLabel* createBuddyLabel(std::string_view text, char key, QWidget* buddy, QWidget* parent);
QString withKey(std::string_view text, char key);

// Alt with a key never types into the text field (a button's idle mnemonic would).
void typeNoAltKeys(QWidget* field);
