// SPDX-FileCopyrightText: 2026 The parking-experiment authors
// SPDX-License-Identifier: MIT
#include "sound/cue_file.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QFileInfo>

#include <filesystem>
#include <system_error>

namespace {

// The working folder by a name that reaches it. Qt reads file names as UTF-8, so a folder
// named in another encoding (Latin-1 "caf\xe9" on an old system) reads back as a folder that
// does not exist; "." names it by its own bytes.
QString workingFolder() {
    const QString path = QDir::currentPath();
#ifdef Q_OS_UNIX
    std::error_code error;
    const std::filesystem::path native = std::filesystem::current_path(error);
    if (error || QFile::encodeName(path).toStdString() != native.native())
        return QStringLiteral(".");
#endif
    return path;
}

} // namespace

QStringList cueFolders() {
    return {workingFolder(), QCoreApplication::applicationDirPath(),
            QStringLiteral(PARKING_CUE_DATA_DIR)};
}

QString findCueFile(const QString& bareName, const QStringList& folders) {
    // A name that could leave the folder is no cue name.
    if (bareName.isEmpty() || bareName == QLatin1String(".") || bareName == QLatin1String("..") ||
        bareName.contains(QLatin1Char('/')) || bareName.contains(QLatin1Char('\\')))
        return {};
    for (const QString& folder : folders) {
        const QFileInfo candidate(QDir(folder), bareName);
        // A relative folder stays relative: its absolute name may not survive Qt's decoding.
        if (candidate.isFile())
            return QDir::isRelativePath(folder) ? candidate.filePath()
                                                : candidate.absoluteFilePath();
    }
    return {};
}
