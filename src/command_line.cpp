// SPDX-FileCopyrightText: 2026 The parking-experiment authors
// SPDX-License-Identifier: MIT
#include "command_line.h"

#include "ui/common/window_scale.h"

#include <QApplication>
#include <QCommandLineParser>
#include <QStringList>

#include <cstdio>
#include <cstdlib>
#include <string_view>
#include <vector>

namespace {

// The range of --scale: from the window's own size to four times it, which fills a 4K screen.
constexpr double smallestScale = 1;
constexpr double largestScale = 4;

struct Parser {
    QCommandLineParser parser;
    QCommandLineOption help;
    QCommandLineOption version;
    QCommandLineOption scale{
        QStringLiteral("scale"),
        QStringLiteral("Draws the whole program at this scale, from 1 to 4 (1.5 and the like "
                       "too), with Qt's own scaling: the option sets QT_SCALE_FACTOR before Qt "
                       "starts. Where the screen is too small for the window at that scale, the "
                       "largest scale at which it fits (down to 0.5)."),
        QStringLiteral("factor")};

    Parser() : help(parser.addHelpOption()), version(parser.addVersionOption()) {
        parser.setApplicationDescription(
            QStringLiteral("A car park experiment for the classroom, with a Japanese interface:\n"
                           "fixed bays or cars packed from the back, played side by side."));
        parser.addOption(scale);
    }
};

// Qt 6.4's own options, which its application objects take out of the arguments: those of
// QCoreApplication, QGuiApplication and QApplication, and those its X11 plugin reads.
const QStringList qtOptionsWithValue = {
    QStringLiteral("platform"),    QStringLiteral("platformpluginpath"),
    QStringLiteral("platformtheme"), QStringLiteral("plugin"),
    QStringLiteral("qwindowgeometry"), QStringLiteral("qwindowtitle"),
    QStringLiteral("qwindowicon"), QStringLiteral("session"),
    QStringLiteral("style"),       QStringLiteral("stylesheet"),
    QStringLiteral("qmljsdebugger"), QStringLiteral("display"),
    QStringLiteral("geometry"),    QStringLiteral("title"),
    QStringLiteral("name"),        QStringLiteral("icon")};
const QStringList qtFlags = {QStringLiteral("reverse"), QStringLiteral("testability"),
                             QStringLiteral("widgetcount"), QStringLiteral("nograb"),
                             QStringLiteral("dograb")};

QStringList argumentsOf(int argc, char* argv[]) {
    QStringList arguments;
    for (int i = 0; i < argc; ++i)
        arguments.append(QString::fromLocal8Bit(argv[i]));
    return arguments;
}

[[noreturn]] void refuse(const QString& why) {
    std::fprintf(stderr, "%s: %s\n", qPrintable(QCoreApplication::applicationName()),
                 qPrintable(why));
    std::exit(1);
}

// Lists the options together with Qt's, which only Qt's application object knows. It opens
// no display for that: the offscreen platform serves, whatever was asked for.
[[noreturn]] void showHelpWithQtOptions(int argc, char* argv[]) {
    std::vector<char*> arguments{argv[0]};
    for (int i = 1; i < argc; ++i) {
        const std::string_view argument = argv[i];
        if (argument == "-platform" || argument == "--platform")
            ++i; // its value goes with it
        else if (!argument.starts_with("-platform=") && !argument.starts_with("--platform="))
            arguments.push_back(argv[i]);
    }
    static char platform[] = "-platform";
    static char offscreen[] = "offscreen";
    arguments.push_back(platform);
    arguments.push_back(offscreen);
    int count = static_cast<int>(arguments.size());
    arguments.push_back(nullptr);
    const QApplication application(count, arguments.data());
    Parser p;
    p.parser.process(application);
    std::exit(0); // not reached: process() ends the process on --help-all
}

} // namespace

WindowSystemOptions checkCommandLine(int argc, char* argv[]) {
    Parser p;
    // Qt's options are single words after one dash ("-platform"), so no option is a run of
    // one-letter options here.
    p.parser.setSingleDashWordOptionMode(QCommandLineParser::ParseAsLongOptions);
    QCommandLineOption platform(QStringLiteral("platform"), QString(), QStringLiteral("name"));
    QCommandLineOption display(QStringLiteral("display"), QString(), QStringLiteral("display"));
    for (QCommandLineOption* option : {&platform, &display}) {
        option->setFlags(QCommandLineOption::HiddenFromHelp);
        p.parser.addOption(*option);
    }
    for (const QString& name : qtOptionsWithValue)
        if (name != platform.names().front() && name != display.names().front()) {
            QCommandLineOption option(name, QString(), QStringLiteral("value"));
            option.setFlags(QCommandLineOption::HiddenFromHelp);
            p.parser.addOption(option);
        }
    for (const QString& name : qtFlags) {
        QCommandLineOption option(name);
        option.setFlags(QCommandLineOption::HiddenFromHelp);
        p.parser.addOption(option);
    }

    const QStringList arguments = argumentsOf(argc, argv);
    const bool parsed = p.parser.parse(arguments);
    if (parsed && p.parser.isSet(QStringLiteral("help-all")))
        showHelpWithQtOptions(argc, argv);
    if (parsed && (p.parser.isSet(p.help) || p.parser.isSet(p.version))) {
        // The help text names the program from the application's arguments.
        const QCoreApplication application(argc, argv);
        if (p.parser.isSet(p.version))
            p.parser.showVersion();
        p.parser.showHelp();
    }
    if (!parsed)
        refuse(p.parser.errorText());
    if (!p.parser.positionalArguments().isEmpty())
        refuse(QStringLiteral("Unexpected argument '%1'. The program takes no file or word, "
                              "only the options of --help.")
                   .arg(p.parser.positionalArguments().front()));
    std::optional<double> scale;
    if (p.parser.isSet(p.scale)) {
        const QString text = p.parser.value(p.scale);
        scale = scaleFromText(text.toStdString());
        if (!scale || *scale < smallestScale || *scale > largestScale)
            refuse(QStringLiteral("--scale takes a number from 1 to 4, such as 1.5, not '%1'.")
                       .arg(text));
    }
    return {p.parser.value(platform).toStdString(), p.parser.value(display).toStdString(), scale};
}

void refuseUnknownOptions(const QCoreApplication& application) {
    Parser p;
    p.parser.setSingleDashWordOptionMode(QCommandLineParser::ParseAsLongOptions);
    p.parser.process(application);
}
