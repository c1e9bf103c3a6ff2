#include "tests/ui/ErrorBoxWatcher.h"

#include <QAbstractButton>
#include <QApplication>
#include <QEvent>
#include <QLabel>
#include <QPointer>

ErrorBoxWatcher::ErrorBoxWatcher(std::function<QStringList()> note) : note_(std::move(note)) {
    qApp->installEventFilter(this);
}

ErrorBoxWatcher::~ErrorBoxWatcher() { qApp->removeEventFilter(this); }

bool ErrorBoxWatcher::eventFilter(QObject* watched, QEvent* event) {
    if (event->type() != QEvent::Show) return false;
    auto* box = qobject_cast<QMessageBox*>(watched);
    if (box == nullptr) return false;
    SeenErrorBox seen;
    seen.title = box->windowTitle();
    seen.text = box->text();
    seen.icon = box->icon();
    seen.buttons = box->standardButtons();
    seen.buttonCount = static_cast<int>(box->buttons().size());
    seen.textFormat = box->textFormat();
    // The label Qt shows the text in; QMessageBox names it.
    if (const auto* label = box->findChild<QLabel*>(QStringLiteral("qt_msgbox_label"))) {
        seen.shownText = label->text();
        seen.shownFormat = label->textFormat();
    }
    seen.modality = box->windowModality();
    seen.parent = box->parentWidget();
    if (note_) seen.noted = note_();
    boxes_.push_back(seen);
    // Once the box's event loop runs: pressing OK before exec() has started
    // would leave the box waiting.
    QPointer<QMessageBox> guarded(box);
    QMetaObject::invokeMethod(
        box,
        [guarded] {
            if (!guarded) return;
            if (QAbstractButton* ok = guarded->button(QMessageBox::Ok))
                ok->click();
            else
                guarded->reject();  // a box without OK must not hang the test
        },
        Qt::QueuedConnection);
    return false;
}
