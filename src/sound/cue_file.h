// SPDX-FileCopyrightText: 2026 The parking-experiment authors
// SPDX-License-Identifier: MIT
#pragma once

#include <QString>
#include <QStringList>

// Where a cue file is looked for, in order: the working directory (as "." where its name is
// not UTF-8), the folder of the program, then the folder the cue files are installed in. Fixed
// by the build; never taken from outside.
QStringList cueFolders();

// The path of the first file called `bareName` in `folders`, or an empty string if there is
// none or the name has a directory part.
QString findCueFile(const QString& bareName, const QStringList& folders);
