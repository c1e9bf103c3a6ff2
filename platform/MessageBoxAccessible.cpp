#include "platform/MessageBoxAccessible.h"

#include "platform/DelegatingAccessible.h"

#include <QLabel>
#include <QMessageBox>

namespace platform {
namespace {

// A screen reader presents an alert that appears by its role, its title and
// then what it says: the alert's own text where it has one (Orca 48 and 51),
// else its labels that no relation ties to a control. Orca 51 leaves out a
// label that can take the focus, which the message's can (Qt's style lets
// the mouse select its text), and so would read the title alone. The box's
// text is the message as its label is heard: Orca 48 and 51 read it in
// place of the label, Orca 43, which reads no alert's text, the label as
// before; each once. Nothing on the screen changes.
class MessageBoxAccessible : public DelegatingAccessible, public QAccessibleTextInterface {
public:
    MessageBoxAccessible(QAccessibleInterface& qt, QMessageBox& box) : DelegatingAccessible(qt), box_(box) {}

    void* interface_cast(QAccessible::InterfaceType type) override {
        if (type == QAccessible::TextInterface) return static_cast<QAccessibleTextInterface*>(this);
        return DelegatingAccessible::interface_cast(type);
    }

    QString text(QAccessible::Text t) const override { return DelegatingAccessible::text(t); }
    QString text(int startOffset, int endOffset) const override {
        return startOffset > endOffset ? QString() : Message().mid(startOffset, endOffset - startOffset);
    }
    int characterCount() const override { return static_cast<int>(Message().size()); }
    // The message has no attributes of its own: one run over all of it.
    QString attributes(int offset, int* startOffset, int* endOffset) const override {
        WholeTextRun(offset, cursorPosition(), characterCount(), startOffset, endOffset);
        return QString();
    }
    // Read, not edited: no caret, no selection, no place of its own (the
    // label shows the message).
    int cursorPosition() const override { return 0; }
    void setCursorPosition(int /*position*/) override {}
    void selection(int /*selectionIndex*/, int* startOffset, int* endOffset) const override {
        *startOffset = *endOffset = 0;
    }
    int selectionCount() const override { return 0; }
    void addSelection(int /*startOffset*/, int /*endOffset*/) override {}
    void removeSelection(int /*selectionIndex*/) override {}
    void setSelection(int /*selectionIndex*/, int /*startOffset*/, int /*endOffset*/) override {}
    QRect characterRect(int /*offset*/) const override { return QRect(); }
    int offsetAtPoint(const QPoint& /*point*/) const override { return -1; }
    void scrollToSubstring(int /*startIndex*/, int /*endIndex*/) override {}

private:
    // What a screen reader hears of the message label: its name.
    QString Message() const {
        // QMessageBox names its label so.
        auto* label = box_.findChild<QLabel*>(QStringLiteral("qt_msgbox_label"));
        QAccessibleInterface* heard = label != nullptr ? QAccessible::queryAccessibleInterface(label) : nullptr;
        return heard != nullptr ? heard->text(QAccessible::Name) : box_.text();
    }

    QMessageBox& box_;
};

}  // namespace

QAccessibleInterface* NewMessageBoxAccessible(QMessageBox& box) {
    QAccessibleInterface* qt = QtOwnAccessible(box);
    return qt != nullptr ? new MessageBoxAccessible(*qt, box) : nullptr;
}

}  // namespace platform
