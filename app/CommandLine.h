// The program's command line: --help and --version, which answer without a
// display, and Qt's own options, which are left to Qt. It is read before the
// Qt application exists, since creating that needs a display.
#pragma once

#include <QString>
#include <QStringList>

namespace app {

struct CommandLine {
    enum class Action {
        Run,          // start the window; Qt takes its own options from argv
        ShowHelp,     // print HelpText to standard output, exit 0
        ShowVersion,  // print VersionText to standard output, exit 0
        Refuse,       // print `problem` and UsageText to standard error, exit 2
    };
    Action action = Action::Run;
    QString problem;  // for Refuse: one line naming the option or argument
};

// The arguments as the C library hands them over, argv[0] first.
QStringList ArgumentsOf(int argc, char** argv);

// What the arguments ask for; arguments[0] is the program's path.
CommandLine ReadCommandLine(const QStringList& arguments);

// The name the program reports itself by: argv[0] without its folder.
QString ProgramName(const QStringList& arguments);

// The value Qt takes for its option `name` ("platform" for -platform or
// --platform): the argument after the last one; empty when none is given.
QString QtOptionValue(const QStringList& arguments, QStringView name);

QString HelpText(const QString& programName);
QString UsageText(const QString& programName);
QString VersionText(const QString& programName);

}  // namespace app
