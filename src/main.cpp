// SPDX-FileCopyrightText: 2026 The parking-experiment authors
//
// SPDX-License-Identifier: MIT

#include "command_line.h"
#include "ui/common/form_font.h"
#include "ui/common/toolkit_texts.h"
#include "ui/common/window_scale.h"
#include "ui/common/window_system.h"
#include "ui/main_window/form1.h"
#include "ui/shared/form1_definition.h"
#include "ui/shared/twips.h"

#include <QApplication>

int main(int argc, char* argv[]) {
    // The one name of the executable, the package, the desktop entry and the icon; on X11 it is
    // also the window's class, which the desktop entry's StartupWMClass names.
    QCoreApplication::setApplicationName(QStringLiteral("parking-experiment"));
    QCoreApplication::setApplicationVersion(QStringLiteral(PARKING_VERSION));
    const WindowSystemOptions options = checkCommandLine(argc, argv);
    const std::vector<std::string> platforms = choosePlatforms(options.platform);
    // The scale is Qt's to apply, so it is settled before Qt starts, from the screen as the X
    // server describes it.
    const Rect& window = form1Window().rect;
    useScale(fittedScale(requestedScale(options.scale), px(window.width), px(window.height),
                         availableAreaBeforeStart(platforms, options.display)));
    catchPlatformFailure("parking-experiment");
    QApplication application(argc, argv);
    platformStarted();
    QGuiApplication::setDesktopFileName(QStringLiteral("parking-experiment"));
    refuseUnknownOptions(application);
    useJapaneseToolkitTexts(application);
    useFormFacesForJapanese();
    tellIfNoJapaneseFont("parking-experiment");
    // The main window ends the run itself, also when its frame is closed with the help
    // window still open.
    QApplication::setQuitOnLastWindowClosed(false);
    Form1 form1;
    form1.showAsStartupWindow();
    return QApplication::exec();
}
