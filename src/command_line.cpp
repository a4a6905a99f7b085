// SPDX-FileCopyrightText: 2026 The parking-experiment authors
// SPDX-License-Identifier: MIT
#include "command_line.h"

#include <QCommandLineParser>
#include <QCoreApplication>
#include <QStringList>

namespace {

struct Parser {
    QCommandLineParser parser;
    QCommandLineOption help;
    QCommandLineOption version;

    Parser() : help(parser.addHelpOption()), version(parser.addVersionOption()) {
        parser.setApplicationDescription(
            QStringLiteral("A car park experiment for the classroom, with a Japanese interface:\n"
                           "fixed bays or cars packed from the back, played side by side."));
    }
};

} // namespace

void answerHelpOrVersion(int argc, char* argv[]) {
    QStringList arguments;
    for (int i = 0; i < argc; ++i)
        arguments.append(QString::fromLocal8Bit(argv[i]));
    Parser p;
    // Qt's own options still stand among the arguments, so a parse error means nothing yet.
    p.parser.parse(arguments);
    if (!p.parser.isSet(p.help) && !p.parser.isSet(p.version))
        return;
    // The help text names the program from the application's arguments.
    const QCoreApplication application(argc, argv);
    if (p.parser.isSet(p.version))
        p.parser.showVersion();
    p.parser.showHelp();
}

void refuseUnknownOptions(const QCoreApplication& application) {
    Parser p;
    // Also answers --help-all, which lists Qt's options and so needs the application object.
    p.parser.process(application);
}
