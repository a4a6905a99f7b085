// SPDX-FileCopyrightText: 2026 The parking-experiment authors
// SPDX-License-Identifier: MIT
#pragma once

class QCoreApplication;

// Gives the toolkit's own texts (the buttons of message boxes: はい, いいえ, OK) in Japanese,
// like the rest of the interface, whatever the user's locale. Uses Qt's `qtbase` catalogue from
// Qt's translations folder; without it those texts stay English. Returns whether it was found.
bool useJapaneseToolkitTexts(QCoreApplication& application);
