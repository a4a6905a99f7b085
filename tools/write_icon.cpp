// Writes the window icon as parking-experiment.png and parking-experiment.ico into the
// directory named on the command line, for the desktop entry and the Windows program file.
#include "ui/assets/pictures.h"

#include <QDir>
#include <QImageWriter>

#include <cstdio>

namespace {

// PNG is built into QtGui; ICO comes from Qt's image format plugin, which the writer loads
// without an application object.
bool write(const QImage& image, const QString& path, const char* format) {
    QImageWriter writer(path, format);
    if (writer.write(image))
        return true;
    std::fprintf(stderr, "write_icon: cannot write %s: %s\n", qPrintable(path),
                 qPrintable(writer.errorString()));
    return false;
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
    const bool written =
        write(icon, dir.filePath(QStringLiteral("parking-experiment.png")), "png") &&
        write(icon, dir.filePath(QStringLiteral("parking-experiment.ico")), "ico");
    return written ? 0 : 1;
}
