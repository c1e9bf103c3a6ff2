#include "platform/Application.h"

#include "platform/DestroyedWindowWatch.h"
#include "platform/ErrorBox.h"
#include "platform/Form.h"
#include "platform/HintTimingStyle.h"
#include "platform/Locale.h"
#include "platform/ProgramFile.h"
#include "platform/QtTranslations.h"
#include "platform/WindowClassName.h"
#include "platform/X11TextProperty.h"

#include <QApplication>
#include <QEvent>
#include <QFileInfo>

namespace platform {
namespace {

TApplication* instance = nullptr;

}  // namespace

TApplication::TApplication(int& argc, char** argv) {
    ReadLocaleSettings();
    // The form fits its layout to the screen's density itself, in the
    // screen's real pixels (TForm::FitToScreen). Qt's own factor, derived from the
    // same density, would magnify that layout once more; a scale the user
    // asks for by name (QT_SCALE_FACTOR), or a Wayland output's scale, still
    // applies to the whole window.
    if (!qEnvironmentVariableIsSet("QT_ENABLE_HIGHDPI_SCALING")) qputenv("QT_ENABLE_HIGHDPI_SCALING", "0");
    // The file the system executed, not argv[0], which the caller chooses.
    const QString programFilePath = ProgramFilePath();
    NameWindowInstance(argc, argv, programFilePath);
    if (QApplication::instance() == nullptr) ownQApplication_ = std::make_unique<QApplication>(argc, argv);
    LoadQtTranslations();
    QApplication::setStyle(new HintTimingStyle());
    qApp->installEventFilter(this);
    title_ = ApplicationTitleFromPath(programFilePath);
    QCoreApplication::setApplicationName(title_);
    instance = this;
}

TApplication::~TApplication() {
    if (instance == this) instance = nullptr;
    if (qApp != nullptr) qApp->removeEventFilter(this);
}

TApplication* TApplication::Instance() { return instance; }

int TApplication::Run() {
    if (mainForm_ == nullptr) return 0;
    // The task bar names the program by the application title, while the
    // window's caption stays the form's own.
    mainForm_->setWindowIconText(title_);
    SetX11IconName(*mainForm_, title_);
    // Destroyed by another program, the main form closes, and the program ends.
    const DestroyedWindowWatch destroyedWatch(mainForm_);
    mainForm_->show();
    // Qt ends the loop once the last window that quits on close has closed
    // (Qt::WA_QuitOnClose). That is the main form: the error box, owned by
    // it, and tool-tips and menus do not count, and the error box it leaves
    // open is closed with it.
    return QApplication::exec();
}

void TApplication::HandleException(const std::exception& failure) {
    ShowErrorBox(mainForm_, title_, failureText_(failure));
}

void TApplication::SetFailureText(TFailureText failureText) {
    failureText_ = failureText ? std::move(failureText) : TFailureText(WhatText);
}

bool TApplication::eventFilter(QObject* watched, QEvent* event) {
    if (watched == qApp && event->type() == QEvent::LocaleChange) ReadLocaleSettings();
    return QObject::eventFilter(watched, event);
}

QString WhatText(const std::exception& failure) { return QString::fromUtf8(failure.what()); }

QString ApplicationTitleFromPath(const QString& programPath) {
    const QString fileName = QFileInfo(programPath).fileName();
    const QString name = fileName.left(fileName.indexOf(u'.'));  // the whole name when there is no "."
    if (name.isEmpty()) return name;
    const qsizetype firstLength = name.front().isHighSurrogate() && name.size() > 1 ? 2 : 1;
    return name.left(firstLength) + name.mid(firstLength).toLower();
}

}  // namespace platform
