// eqsolver's start-up and end.
//
// The floating-point environment stays the process's default: the equation
// logic sets up and restores its own around every computation, and no
// hardware trap is ever unmasked, since Qt shares the process.
#include "app/CommandLine.h"
#include "app/NoDisplay.h"
#include "platform/Application.h"
#include "ui/Resources.h"
#include "ui/Unit1.h"

#include <QGuiApplication>
#include <QString>
#include <QStringList>
#include <cstddef>
#include <cstdio>
#include <optional>

namespace {

void Print(std::FILE* stream, const QString& text) {
    const QByteArray bytes = text.toLocal8Bit();
    std::fwrite(bytes.constData(), 1, static_cast<std::size_t>(bytes.size()), stream);
}

}  // namespace

int main(int argc, char** argv) {
    // The command line first: --help and --version answer without a display.
    const QStringList arguments = app::ArgumentsOf(argc, argv);
    const QString programName = app::ProgramName(arguments);
    switch (const app::CommandLine command = app::ReadCommandLine(arguments); command.action) {
        case app::CommandLine::Action::ShowHelp:
            Print(stdout, app::HelpText(programName));
            return 0;
        case app::CommandLine::Action::ShowVersion:
            Print(stdout, app::VersionText(programName));
            return 0;
        case app::CommandLine::Action::Refuse:
            Print(stderr, programName + QStringLiteral(": ") + command.problem + u'\n' + app::UsageText(programName));
            return 2;
        case app::CommandLine::Action::Run:
            break;
    }

    // Without a display to use, one line and exit code 1: decided here where
    // that can be, else by the guard when Qt fails to start.
    if (const std::optional<QString> missing = app::MissingDisplay(arguments)) {
        Print(stderr, app::NoDisplayLine(programName, *missing));
        return 1;
    }
    // Reads the locale settings first, then creates the Qt application; the
    // title comes from the program file's name.
    app::NoDisplayGuard noDisplay(programName, arguments);
    platform::TApplication application(argc, argv);
    noDisplay.Release();
    QGuiApplication::setWindowIcon(ui::MainIcon());
    // Failure messages in full, also past a NUL that a pasted X text brings.
    application.SetFailureText(FailureMessage);
    // Wayland's app_id: the desktop entry's name, so that the task bar finds its icon and name.
    QGuiApplication::setDesktopFileName(QStringLiteral("io.eqsolver.EqSolver"));

    {
        TForm1 form1;
        application.SetMainForm(&form1);

        // Until the main form closes: by the Exit button, its close box or Alt+F4.
        application.Run();
    }
    return platform::ExitBeforeWaylandTeardown(0);
}
