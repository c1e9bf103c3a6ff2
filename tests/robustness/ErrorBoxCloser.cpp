#include "tests/robustness/ErrorBoxCloser.h"

#include <QAbstractButton>
#include <QApplication>
#include <QEvent>
#include <QLabel>
#include <QMessageBox>
#include <QPointer>

ErrorBoxCloser::ErrorBoxCloser(std::function<QStringList()> note) : note_(std::move(note)) {
    qApp->installEventFilter(this);
}

ErrorBoxCloser::~ErrorBoxCloser() { qApp->removeEventFilter(this); }

bool ErrorBoxCloser::eventFilter(QObject* watched, QEvent* event) {
    auto* box = qobject_cast<QMessageBox*>(watched);
    if (box == nullptr || event->type() != QEvent::Show) return false;
    ClosedBox closed;
    closed.text = box->text();
    // The label Qt shows the text in; QMessageBox names it.
    if (const auto* label = box->findChild<QLabel*>(QStringLiteral("qt_msgbox_label"))) {
        closed.shownText = label->text();
        closed.shownFormat = label->textFormat();
    }
    if (note_) closed.noted = note_();
    boxes_.push_back(closed);
    // Once its event loop runs: pressing OK before exec() has started would
    // leave the box waiting.
    QPointer<QMessageBox> guarded(box);
    QMetaObject::invokeMethod(
        box,
        [guarded] {
            if (!guarded) return;
            if (QAbstractButton* ok = guarded->button(QMessageBox::Ok))
                ok->click();
            else
                guarded->reject();
        },
        Qt::QueuedConnection);
    return false;
}
