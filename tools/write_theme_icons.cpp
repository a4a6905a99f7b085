// SPDX-FileCopyrightText: 2026 The parking-experiment authors
// SPDX-License-Identifier: MIT

// Writes the icon at each size named on the command line as <dir>/<n>x<n>/apps/
// parking-experiment.png, the layout of the hicolor icon theme.
#include "theme_icons.h"

#include <QDir>
#include <QString>

#include <cstdio>

int main(int argc, char* argv[]) {
    if (argc < 3) {
        std::fprintf(stderr, "usage: write_theme_icons <output directory> <size>...\n");
        return 2;
    }
    const QDir root(QString::fromLocal8Bit(argv[1]));
    for (int i = 2; i < argc; ++i) {
        const int size = QString::fromLocal8Bit(argv[i]).toInt();
        const QImage icon = theme_icons::icon(size);
        if (icon.isNull()) {
            std::fprintf(stderr, "write_theme_icons: no icon of size %s\n", argv[i]);
            return 2;
        }
        const QString dir = root.filePath(QStringLiteral("%1x%1/apps").arg(size));
        const QString png = QDir(dir).filePath(QStringLiteral("parking-experiment.png"));
        // The PNG writer is built into QtGui, so no application object or plugin is needed.
        if (!QDir().mkpath(dir) || !icon.save(png, "PNG")) {
            std::fprintf(stderr, "write_theme_icons: cannot write %s\n", qPrintable(png));
            return 1;
        }
    }
    return 0;
}
