// Writes the window icon as parking-experiment.png and parking-experiment.ico into the
// directory named on the command line, for the desktop entry and the Windows program file.
#include "ui/assets/icon_file.h"
#include "ui/assets/pictures.h"

#include <QDir>
#include <QSaveFile>

#include <cstdio>

namespace {

bool writeFile(const QString& path, const QByteArray& contents) {
    QSaveFile file(path);
    return !contents.isEmpty() && file.open(QIODevice::WriteOnly) &&
           file.write(contents) == contents.size() && file.commit();
}

} // namespace

int main(int argc, char* argv[]) {
    if (argc != 2) {
        std::fprintf(stderr, "usage: write_icon <output directory>\n");
        return 2;
    }
    const QDir dir(QString::fromLocal8Bit(argv[1]));
    if (!dir.mkpath(QStringLiteral("."))) {
        std::fprintf(stderr, "write_icon: cannot create %s\n", argv[1]);
        return 1;
    }

    const QImage icon = assets::windowIcon();
    const QString png = dir.filePath(QStringLiteral("parking-experiment.png"));
    const QString ico = dir.filePath(QStringLiteral("parking-experiment.ico"));
    // The PNG writer is built into QtGui, so no application object or plugin is needed.
    if (!icon.save(png, "PNG")) {
        std::fprintf(stderr, "write_icon: cannot write %s\n", qPrintable(png));
        return 1;
    }
    if (!writeFile(ico, assets::icoFile(icon))) {
        std::fprintf(stderr, "write_icon: cannot write %s\n", qPrintable(ico));
        return 1;
    }
    return 0;
}
