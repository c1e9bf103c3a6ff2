// eqsolver's start-up and end.
//
// The floating-point environment stays the process's default: the equation
// logic sets up and restores its own around every computation, and no
// hardware trap is ever unmasked, since Qt shares the process.
#include "app/CommandLine.h"
#include "app/NoDisplay.h"
#include "app/ScaleFactor.h"
#include "platform/Application.h"
#include "platform/DisplayLost.h"
#include "platform/Form.h"
#include "platform/Terminal.h"
#include "platform/WaylandExit.h"
#include "platform/WindowPlacement.h"
#include "ui/Resources.h"
#include "ui/Unit1.h"

#include <QGuiApplication>
#include <QScreen>
#include <QString>
#include <QStringList>
#include <algorithm>
#include <cstdio>
#include <vector>

namespace {

// The frame at the place the command line gave, on the window's screen; the
// form keeps it inside that screen as it does the default place.
void PlaceFrame(platform::TForm& window, const platform::FrameOffsets& place) {
    const QScreen* screen = window.screen();
    if (screen == nullptr) return;
    const QSize size = window.frameGeometry().size();
    window.SetFrameGeometry(QRect(platform::FramePosition(place, size, screen->geometry()), size));
}

}  // namespace

int main(int argc, char** argv) {
    // The command line first: --help and --version answer without a display.
    const QString programName = platform::ProgramName();
    const app::CommandLine command = app::ReadCommandLine(app::ArgumentsOf(argc, argv));
    switch (command.action) {
        case app::CommandLine::Action::ShowHelp:
            platform::Print(stdout, app::HelpText(programName));
            return 0;
        case app::CommandLine::Action::ShowVersion:
            platform::Print(stdout, app::VersionText(programName));
            return 0;
        case app::CommandLine::Action::Refuse:
            platform::PrintMessage(command.problem);
            platform::Print(stderr, app::UsageText(programName));
            return 2;
        case app::CommandLine::Action::Run:
            break;
    }
    // Qt reads every argument but the window's place, which is the program's.
    std::vector<char*> qtArgv;
    for (int i = 0; i < argc; ++i)
        if (std::find(command.placeArguments.begin(), command.placeArguments.end(), i) == command.placeArguments.end())
            qtArgv.push_back(argv[i]);
    int qtArgc = static_cast<int>(qtArgv.size());
    qtArgv.push_back(nullptr);

    // Reads the locale settings first, then creates the Qt application; the
    // title comes from the program file's name. Where Qt can start no
    // platform, the guard says so in one line and ends the program.
    app::DropUnusableScaleFactor();
    app::NoDisplayGuard noDisplay;
    platform::TApplication application(qtArgc, qtArgv.data());
    noDisplay.Release();
    QGuiApplication::setWindowIcon(ui::MainIcon());
    // Failure messages in full, also past a NUL that a pasted X text brings.
    application.SetFailureText(FailureMessage);
    // Wayland's app_id: the desktop entry's name, so that the task bar finds its icon and name.
    QGuiApplication::setDesktopFileName(QStringLiteral(EQSOLVER_APP_ID));

    {
        TForm1 form1;
        if (app::ScaleFactorTooLarge(form1)) return app::RestartAtScaleOne(argv);
        if (command.place) PlaceFrame(form1, *command.place);
        application.SetMainForm(&form1);

        // Until the main form closes: by the Exit button, its close box or Alt+F4.
        application.Run();
    }
    // A display lost under the window is no success.
    return platform::ExitBeforeWaylandTeardown(platform::DisplayConnectionLost() ? 1 : 0);
}
