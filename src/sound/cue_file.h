// SPDX-FileCopyrightText: 2026 The parking-experiment authors
// SPDX-License-Identifier: MIT
#pragma once

#include <QString>
#include <QStringList>

// Where a cue file is looked for, in order: the working directory, the folder of the program,
// then the folder the cue files are installed in. Fixed by the build; never taken from outside.
QStringList cueFolders();

// The path of the first file called `bareName` in `folders`, or an empty string if there is
// none or the name has a directory part.
QString findCueFile(const QString& bareName, const QStringList& folders);

// Whether the file holds every byte its wave header promises: a "fmt " chunk and then a
// "data" chunk with samples. Qt's loader waits for ever for promised bytes that never come,
// and replacing its source then blocks the program. The file and its samples must also be
// within a chime's limits (see cue_limits.h).
bool isWholeWaveFile(const QString& path);
