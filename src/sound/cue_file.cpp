// SPDX-FileCopyrightText: 2026 The parking-experiment authors
// SPDX-License-Identifier: MIT
#include "sound/cue_file.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QFileInfo>

QStringList cueFolders() {
    return {QDir::currentPath(), QCoreApplication::applicationDirPath(),
            QStringLiteral(PARKING_CUE_DATA_DIR)};
}

QString findCueFile(const QString& bareName, const QStringList& folders) {
    // A name that could leave the folder is no cue name.
    if (bareName.isEmpty() || bareName == QLatin1String(".") || bareName == QLatin1String("..") ||
        bareName.contains(QLatin1Char('/')) || bareName.contains(QLatin1Char('\\')))
        return {};
    for (const QString& folder : folders) {
        const QFileInfo candidate(QDir(folder), bareName);
        if (candidate.isFile())
            return candidate.absoluteFilePath();
    }
    return {};
}
