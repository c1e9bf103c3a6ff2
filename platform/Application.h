// The application object: the program's title and icon, its main form, the
// event loop, and the handler that shows a failed command's message.
#pragma once

#include <QIcon>
#include <QObject>
#include <QString>
#include <exception>
#include <memory>

class QApplication;

namespace platform {

class TForm;

class TApplication : public QObject {
public:
    // Reads the locale settings, then creates the Qt application unless one
    // exists already (as in tests). The title comes from argv[0].
    TApplication(int& argc, char** argv);
    ~TApplication() override;

    static TApplication* Instance();

    QString Title() const { return title_; }
    void SetTitle(const QString& title) { title_ = title; }
    QIcon Icon() const;
    void SetIcon(const QIcon& icon);

    TForm* MainForm() const { return mainForm_; }
    void SetMainForm(TForm* form) { mainForm_ = form; }

    // Shows the main form and runs the event loop until it closes.
    int Run();

    // The error box for a failure raised by an event handler: modal, with the
    // application's title, the error icon and one OK button.
    void HandleException(const std::exception& failure);

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    std::unique_ptr<QApplication> ownQApplication_;
    QString title_;
    TForm* mainForm_ = nullptr;
};

// The title made from a program file's path: without its folder, cut at its
// first ".", every letter after the first in lower case: "EQSOLVER.EXE" gives
// "Eqsolver".
QString ApplicationTitleFromPath(const QString& programPath);

}  // namespace platform
