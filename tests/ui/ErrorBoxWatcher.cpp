#include "tests/ui/ErrorBoxWatcher.h"

#include <QAbstractButton>
#include <QApplication>

ErrorBoxWatcher::ErrorBoxWatcher(std::function<QStringList()> note) : note_(std::move(note)) {
    QObject::connect(&timer_, &QTimer::timeout, [this] { Poll(); });
    timer_.start(10);
}

ErrorBoxWatcher::~ErrorBoxWatcher() { timer_.stop(); }

void ErrorBoxWatcher::Poll() {
    auto* box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget());
    if (box == nullptr || !box->isVisible()) return;
    SeenErrorBox seen;
    seen.title = box->windowTitle();
    seen.text = box->text();
    seen.icon = box->icon();
    seen.buttons = box->standardButtons();
    seen.buttonCount = static_cast<int>(box->buttons().size());
    seen.textFormat = box->textFormat();
    seen.modality = box->windowModality();
    seen.parent = box->parentWidget();
    if (note_) seen.noted = note_();
    boxes_.push_back(seen);
    if (QAbstractButton* ok = box->button(QMessageBox::Ok))
        ok->click();
    else
        box->reject();  // a box without OK must not hang the test
}
