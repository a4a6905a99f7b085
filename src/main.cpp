// SPDX-FileCopyrightText: 2026 The parking-experiment authors
//
// SPDX-License-Identifier: MIT

#include "command_line.h"
#include "ui/common/form_font.h"
#include "ui/common/scaled_window.h"
#include "ui/common/screen_placement.h"
#include "ui/common/toolkit_texts.h"
#include "ui/common/window_frame.h"
#include "ui/common/window_scale.h"
#include "ui/common/window_system.h"
#include "ui/main_window/form1.h"
#include "ui/shared/form1_definition.h"
#include "ui/shared/twips.h"

#include <QApplication>

#include <algorithm>
#include <memory>
#include <optional>

int main(int argc, char* argv[]) {
    // The one name of the executable, the package, the desktop entry and the icon; on X11 it is
    // also the window's class, which the desktop entry's StartupWMClass names.
    QCoreApplication::setApplicationName(QStringLiteral("parking-experiment"));
    QCoreApplication::setApplicationVersion(QStringLiteral(PARKING_VERSION));
    const WindowSystemOptions options = checkCommandLine(argc, argv);
    const std::vector<std::string> platforms = choosePlatforms(options.platform);
    // Qt applies the scale from the start, so it is settled before Qt starts, from the screen as
    // the X server describes it.
    const Rect& window = form1Window().rect;
    const double scale =
        fittedScale(requestedScale(options.scale), px(window.width), px(window.height),
                    availableAreaBeforeStart(platforms, options.display));
    // Qt's scaling serves from 1 up (its widgets do not paint whole below it); a smaller window
    // is drawn by a view of it at Qt's own size.
    useScale(std::max(scale, 1.0));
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
    // The fit once more, on the screen as Qt sees it: this draws a window smaller than Qt's
    // scale of 1, and catches the scaling Qt adds of its own accord (a desktop set to 150 % or
    // 200 %, through Xft.dpi), as well as screens not known before Qt started (Wayland).
    // The window manager's frame is part of what must fit.
    const QRect wanted(px(window.left), px(window.top), px(window.width), px(window.height));
    const QMargins frame = expectedFrame(form1);
    const QSize screen = availableSizeFor(wanted);
    const QSize area = screen.shrunkBy(frame);
    const double fit = fittedScale(
        1.0, wanted.width(), wanted.height(),
        screen.isEmpty() ? std::nullopt : std::optional(ScreenArea{area.width(), area.height()}));
    std::unique_ptr<ScaledWindow> smaller;
    if (fit < 1) {
        smaller = std::make_unique<ScaledWindow>(form1, wanted, fit, frame);
        smaller->showAsStartupWindow();
    } else {
        placeOnScreen(form1, wanted, frame);
        form1.showAsStartupWindow();
    }
    return QApplication::exec();
}
