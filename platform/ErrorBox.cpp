#include "platform/ErrorBox.h"

#include "platform/DestroyedWindowWatch.h"
#include "platform/X11TextProperty.h"

#include <QAbstractButton>
#include <QApplication>
#include <QEvent>
#include <QIcon>
#include <QLabel>
#include <QMessageBox>
#include <QPointer>
#include <QTextDocument>
#include <QTextOption>

namespace platform {
namespace {

// Qt writes the application's name in place of an empty title, and never
// has an empty one (it falls back to argv[0]'s). The box's own window exists,
// not yet mapped, when the box receives its Show event; creating it any
// earlier would leave a window Qt then replaces.
class EmptyTitle : public QObject {
    Q_OBJECT

protected:
    bool eventFilter(QObject* watched, QEvent* event) override {
        if (event->type() == QEvent::Show) ClearX11Title(*static_cast<QWidget*>(watched));
        return false;
    }
};

// Each box's OK button gets a new icon from the style, and once painted,
// its pixmaps stay in Qt's pixmap cache under that icon's own keys, which
// nothing asks for again: some 2 KB a box, until the cache's limit (10 MiB of
// pixels, 22 MB of heap after 24 000 boxes) drops the oldest.
// The first box's icon serves every box after it over the same window, and
// goes with that window.
QPointer<QWidget> okIconOwner;
QIcon okIcon;

void ReuseOkIcon(QMessageBox& box, QWidget* owner) {
    QAbstractButton* ok = box.button(QMessageBox::Ok);
    if (ok == nullptr || owner == nullptr) return;
    if (owner == okIconOwner) {
        ok->setIcon(okIcon);
        return;
    }
    okIconOwner = owner;
    okIcon = ok->icon();
    // Before the application, and its pixmaps, go.
    QObject::connect(owner, &QObject::destroyed, [owner] {
        if (okIconOwner != nullptr && okIconOwner != owner) return;  // kept for another window since
        okIconOwner = nullptr;
        okIcon = QIcon();
    });
}

// The message is one of this program's sentences, which run left to right
// whatever the text they quote holds. The box's label lays it out in a text
// document, whose paragraph otherwise takes the direction of its first
// strong character, inside an isolate or not (QTextBlock::textDirection,
// unlike QString::isRightToLeft, skips no isolate): a right-to-left
// mark or letter in the quoted text would turn the whole line and align it
// right. QLabel has no direction setting of its own; its document has.
void LayOutLeftToRight(QLabel& label) {
    auto* document = label.findChild<QTextDocument*>();
    if (document == nullptr) return;  // laid out directly, by QString::isRightToLeft
    QTextOption option = document->defaultTextOption();
    option.setTextDirection(Qt::LeftToRight);
    document->setDefaultTextOption(option);
}

// What a screen reader gets is the text the label shows. A NUL, which the
// box's font has no glyph for (drawn as nothing, or as whatever a fallback
// font has at code 0), would end the name where it crosses D-Bus ("'1" of
// "'1<NUL>2' is not..."): it is left out.
void NameAsShown(QLabel& label) {
    QString heard = label.text();
    heard.remove(QChar(u'\0'));
    label.setAccessibleName(heard);
}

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
    // QMessageBox names its label so.
    if (auto* label = box.findChild<QLabel*>(QStringLiteral("qt_msgbox_label"))) {
        LayOutLeftToRight(*label);
        NameAsShown(*label);
    }
    ReuseOkIcon(box, parent);
    EmptyTitle emptyTitle;
    if (title.isEmpty()) box.installEventFilter(&emptyTitle);
    // Destroyed by another program, the box ends as if it had been closed.
    const DestroyedWindowWatch destroyedWatch(&box);
    box.exec();  // application-modal, as a QMessageBox is
    if (previouslyActive) previouslyActive->activateWindow();
}

}  // namespace platform

#include "ErrorBox.moc"
