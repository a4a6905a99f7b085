// SPDX-FileCopyrightText: 2026 The parking-experiment authors
// SPDX-License-Identifier: MIT
#include "sound/cue_file.h"

#include "sound/cue_limits.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QtEndian>

#include <algorithm>
#include <cstdint>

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

bool isWholeWaveFile(const QString& path) {
    QFile file(path);
    // The size alone rules out a file far too large, before a byte of it is read.
    if (!cueFileSizeAllowed(static_cast<std::uint64_t>(std::max<qint64>(file.size(), 0))) ||
        !file.open(QIODevice::ReadOnly))
        return false;
    const QByteArray riff = file.read(12);
    if (riff.size() != 12 || !riff.startsWith("RIFF") || riff.mid(8, 4) != "WAVE")
        return false;
    const qint64 size = file.size();
    QByteArray format;
    // Real files have a handful of chunks; the bound keeps a hostile file from looping long.
    for (int chunk = 0; chunk < 64; ++chunk) {
        const QByteArray header = file.read(8);
        if (header.size() != 8)
            return false;
        const quint32 length = qFromLittleEndian<quint32>(header.constData() + 4);
        const qint64 end = file.pos() + length;
        if (end > size)
            return false;
        if (header.startsWith("data"))
            return !format.isEmpty() &&
                   cueSamplesAllowed(reinterpret_cast<const unsigned char*>(format.constData()),
                                     static_cast<std::size_t>(format.size()), length);
        if (header.startsWith("fmt "))
            format = file.read(std::min<qint64>(length, 64));
        if (!file.seek(end + (length & 1)))
            return false;
    }
    return false;
}
