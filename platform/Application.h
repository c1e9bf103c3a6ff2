// The application object: the program's title and icon, its main form, the
// event loop, and the handler that shows a failed command's message.
#pragma once

#include <QObject>
#include <QString>
#include <exception>
#include <functional>
#include <memory>

class QApplication;

namespace platform {

class TForm;

// A failure's message as the error box shows it (before the box adds its full
// stop).
using TFailureText = std::function<QString(const std::exception& failure)>;

// The default failure text: what(), read as UTF-8. what() is a NUL-terminated
// C string, so a message that holds a NUL ends there.
QString WhatText(const std::exception& failure);

class TApplication : public QObject {
    Q_OBJECT

public:
    // Reads the locale settings, then creates the Qt application unless one
    // exists already (as in tests). The title comes from the program file,
    // and is the application's name (QCoreApplication::applicationName),
    // which X11 shows as the window class.
    TApplication(int& argc, char** argv);
    ~TApplication() override;

    static TApplication* Instance();

    // Unlike applicationName(), which falls back to argv[0]'s name, it may be empty.
    QString Title() const { return title_; }

    TForm* MainForm() const { return mainForm_; }
    void SetMainForm(TForm* form) { mainForm_ = form; }

    // Shows the main form and runs the event loop until it closes.
    int Run();

    // The error box for a failure raised by an event handler: modal, with the
    // application's title, the error icon and one OK button; its text is the
    // failure text.
    void HandleException(const std::exception& failure);

    // How the handler reads a failure's message; WhatText until replaced (an
    // empty function restores it). A program whose messages may hold a NUL
    // installs one that reads them whole from its own failure types, which
    // this layer does not know.
    void SetFailureText(TFailureText failureText);

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    std::unique_ptr<QApplication> ownQApplication_;
    QString title_;
    TForm* mainForm_ = nullptr;
    TFailureText failureText_ = WhatText;
};

// The title made from a program file's path: without its folder, cut at its
// first ".", every letter after the first in lower case: "EQSOLVER.EXE" gives
// "Eqsolver".
QString ApplicationTitleFromPath(const QString& programPath);

}  // namespace platform
