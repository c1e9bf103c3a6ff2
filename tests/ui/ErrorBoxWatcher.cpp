#include "tests/ui/ErrorBoxWatcher.h"

#include <QAbstractButton>
#include <QAccessible>
#include <QApplication>
#include <QEvent>
#include <QLabel>
#include <QPointer>
#include <QTextBlock>
#include <QTextDocument>
#include <QTextLayout>

namespace {

// The label lays a plain text out in a text document of its own (as a text
// it lets the user select), else directly, in the direction
// QString::isRightToLeft gives.
Qt::LayoutDirection LaidOutDirection(const QLabel& label) {
    const auto* document = label.findChild<QTextDocument*>();
    if (document == nullptr) return label.text().isRightToLeft() ? Qt::RightToLeft : Qt::LeftToRight;
    const QTextLayout* layout = document->firstBlock().layout();
    if (layout == nullptr || layout->lineCount() == 0) return Qt::LayoutDirectionAuto;
    const QTextLine first = layout->lineAt(0);
    const int end = first.textStart() + first.textLength();
    return first.cursorToX(first.textStart()) < first.cursorToX(end) ? Qt::LeftToRight : Qt::RightToLeft;
}

}  // namespace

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
    if (auto* label = box->findChild<QLabel*>(QStringLiteral("qt_msgbox_label"))) {
        seen.shownText = label->text();
        seen.shownFormat = label->textFormat();
        seen.shownDirection = LaidOutDirection(*label);
        if (QAccessibleInterface* accessible = QAccessible::queryAccessibleInterface(label))
            seen.heardText = accessible->text(QAccessible::Name);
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
