// The program's command line: --help and --version, which answer without a
// display, the window's place (-geometry), and Qt's own options, which are
// left to Qt. It is read before the Qt application exists, since creating
// that needs a display.
#pragma once

#include "platform/WindowPlacement.h"

#include <QString>
#include <QStringList>
#include <optional>
#include <vector>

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
    // For Run: where -geometry (or Qt's -qwindowgeometry) puts the window's
    // frame, and the indices of the arguments that said so, which Qt is not
    // given: Qt would place the window itself, by its client area.
    std::optional<platform::FrameOffsets> place;
    std::vector<int> placeArguments;
};

// The arguments as the C library hands them over, argv[0] first.
QStringList ArgumentsOf(int argc, char** argv);

// What the arguments ask for; arguments[0] is the program's path, never read as an option.
CommandLine ReadCommandLine(const QStringList& arguments);

QString HelpText(const QString& programName);
QString UsageText(const QString& programName);
QString VersionText(const QString& programName);

}  // namespace app
