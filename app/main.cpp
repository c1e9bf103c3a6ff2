// eqsolver's start-up and end.
//
// The floating-point environment stays the process's default: the equation
// logic sets up and restores its own around every computation, and no
// hardware trap is ever unmasked, since Qt shares the process.
#include "platform/Application.h"
#include "platform/ErrorBox.h"
#include "ui/Resources.h"
#include "ui/Unit1.h"

#include <QGuiApplication>
#include <cstdio>
#include <exception>
#include <memory>

int main(int argc, char** argv) {
    // Reads the locale settings first, then creates the Qt application; the
    // title comes from the program file's name.
    platform::TApplication application(argc, argv);
    application.SetIcon(ui::MainIcon());
    // Failure messages in full, also past a NUL that a pasted X text brings.
    application.SetFailureText(FailureMessage);
    // Wayland's app_id: the desktop entry's name, so that the task bar finds its icon and name.
    QGuiApplication::setDesktopFileName(QStringLiteral("io.eqsolver.EqSolver"));

    std::unique_ptr<TForm1> form1;
    try {
        form1 = std::make_unique<TForm1>();
    } catch (const std::exception& failure) {
        // A description that does not fit the window's class: nothing to run.
        std::fprintf(stderr, "%s: %s\n", argv[0] != nullptr ? argv[0] : "eqsolver", failure.what());
        platform::ShowErrorBox(nullptr, application.Title(), QString::fromUtf8(failure.what()));
        return 1;
    }
    application.SetMainForm(form1.get());

    // Until the main form closes: by the Exit button, its close box or Alt+F4.
    application.Run();
    return 0;
}
