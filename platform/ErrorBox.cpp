#include "platform/ErrorBox.h"

#include "platform/X11TextProperty.h"

#include <QApplication>
#include <QEvent>
#include <QMessageBox>
#include <QPointer>

namespace platform {
namespace {

// Qt writes the application's name in place of an empty title, and never
// has an empty one (it falls back to argv[0]'s). The box's own window exists,
// not yet mapped, when the box receives its Show event; creating it any
// earlier would leave a window Qt then replaces.
class EmptyTitle : public QObject {
protected:
    bool eventFilter(QObject* watched, QEvent* event) override {
        if (event->type() == QEvent::Show) ClearX11Title(*static_cast<QWidget*>(watched));
        return false;
    }
};

}  // namespace

QString ErrorBoxText(const QString& message) {
    if (!message.isEmpty() && message.back() > u'.') return message + u'.';
    return message;
}

void ShowErrorBox(QWidget* parent, const QString& title, const QString& message) {
    const QPointer<QWidget> previouslyActive = QApplication::activeWindow();
    QMessageBox box(QMessageBox::Critical, title, ErrorBoxText(message), QMessageBox::Ok, parent);
    // The message may quote what the user typed or pasted: never markup.
    box.setTextFormat(Qt::PlainText);
    box.setWindowModality(Qt::ApplicationModal);
    EmptyTitle emptyTitle;
    if (title.isEmpty()) box.installEventFilter(&emptyTitle);
    box.exec();
    if (previouslyActive) previouslyActive->activateWindow();
}

}  // namespace platform
