#include "platform/EditAccessible.h"

#include "platform/DelegatingAccessible.h"
#include "platform/Edit.h"

namespace platform {

// Two faults of Qt's line edit interface (QAccessibleLineEdit), each bounded
// by the first Qt measured without it:
// - it reports every text-attribute run as empty, at the offset asked; Orca
//   takes the end of the last run for the end of the text and reads a value
//   one character short ("0." for a field holding "00", "… selected" for an
//   answer entered by Tab). Measured in Qt 6.4.2, 6.8.2 and 6.11.2 (Debian
//   12, 13, unstable) and still so in the source of 6.12.0; no report of it
//   was found in Qt's tracker. A Qt past that gets Qt's own interface, and
//   AccessibilityTest's runs case tells whether it has mended the runs.
// - it gives the text held, QLineEdit::text(), whose characters below
//   U+0020 the field shows as spaces; a NUL ends the text where it crosses
//   D-Bus, so that a screen reader would read "1" of a field showing "1 2".
//   Measured in 6.4.2 and 6.8.2; 6.11.2 reads the shown text, displayText(),
//   itself (AccessibilityTest's shown-text case).
#if QT_VERSION < QT_VERSION_CHECK(6, 13, 0)
namespace {

// Qt's answers, but for the one run of attributes (the field has none of its
// own), which covers the text, and before 6.11 the text, the one shown.
class EditAccessible : public DelegatingAccessible, public QAccessibleTextInterface {
public:
    explicit EditAccessible(QAccessibleInterface& qt) : DelegatingAccessible(qt), qtText_(*qt.textInterface()) {}

    void* interface_cast(QAccessible::InterfaceType type) override {
        if (type == QAccessible::TextInterface) return static_cast<QAccessibleTextInterface*>(this);
        return DelegatingAccessible::interface_cast(type);
    }

#if QT_VERSION < QT_VERSION_CHECK(6, 11, 0)
    // The text shown, displayText(), one character for one.
    QString text(QAccessible::Text t) const override {
        if (t == QAccessible::Value && !Field().displayText().isEmpty()) return Field().displayText();
        return DelegatingAccessible::text(t);
    }
    QString text(int startOffset, int endOffset) const override {
        return startOffset > endOffset ? QString() : Field().displayText().mid(startOffset, endOffset - startOffset);
    }
    int characterCount() const override { return static_cast<int>(Field().displayText().size()); }
    // Words, lines and characters found in the shown text (the base class
    // reads text() and characterCount()); -2 is the caret, as for Qt.
    QString textBeforeOffset(int offset, QAccessible::TextBoundaryType boundary, int* startOffset,
                             int* endOffset) const override {
        return QAccessibleTextInterface::textBeforeOffset(Offset(offset), boundary, startOffset, endOffset);
    }
    QString textAfterOffset(int offset, QAccessible::TextBoundaryType boundary, int* startOffset,
                            int* endOffset) const override {
        return QAccessibleTextInterface::textAfterOffset(Offset(offset), boundary, startOffset, endOffset);
    }
    QString textAtOffset(int offset, QAccessible::TextBoundaryType boundary, int* startOffset,
                         int* endOffset) const override {
        return QAccessibleTextInterface::textAtOffset(Offset(offset), boundary, startOffset, endOffset);
    }
#else
    QString text(QAccessible::Text t) const override { return DelegatingAccessible::text(t); }
    QString text(int startOffset, int endOffset) const override { return qtText_.text(startOffset, endOffset); }
    int characterCount() const override { return qtText_.characterCount(); }
    QString textBeforeOffset(int offset, QAccessible::TextBoundaryType boundary, int* startOffset,
                             int* endOffset) const override {
        return qtText_.textBeforeOffset(offset, boundary, startOffset, endOffset);
    }
    QString textAfterOffset(int offset, QAccessible::TextBoundaryType boundary, int* startOffset,
                            int* endOffset) const override {
        return qtText_.textAfterOffset(offset, boundary, startOffset, endOffset);
    }
    QString textAtOffset(int offset, QAccessible::TextBoundaryType boundary, int* startOffset,
                         int* endOffset) const override {
        return qtText_.textAtOffset(offset, boundary, startOffset, endOffset);
    }
#endif

    // The field has no attributes of its own: one run over the whole text.
    QString attributes(int offset, int* startOffset, int* endOffset) const override {
        const QString qtAttributes = qtText_.attributes(offset, startOffset, endOffset);
        WholeTextRun(offset, cursorPosition(), characterCount(), startOffset, endOffset);
        return qtAttributes;
    }

    void selection(int selectionIndex, int* startOffset, int* endOffset) const override {
        qtText_.selection(selectionIndex, startOffset, endOffset);
    }
    int selectionCount() const override { return qtText_.selectionCount(); }
    void addSelection(int startOffset, int endOffset) override { qtText_.addSelection(startOffset, endOffset); }
    void removeSelection(int selectionIndex) override { qtText_.removeSelection(selectionIndex); }
    void setSelection(int selectionIndex, int startOffset, int endOffset) override {
        qtText_.setSelection(selectionIndex, startOffset, endOffset);
    }
    int cursorPosition() const override { return qtText_.cursorPosition(); }
    void setCursorPosition(int position) override { qtText_.setCursorPosition(position); }
    QRect characterRect(int offset) const override { return qtText_.characterRect(offset); }
    int offsetAtPoint(const QPoint& point) const override { return qtText_.offsetAtPoint(point); }
    void scrollToSubstring(int startIndex, int endIndex) override { qtText_.scrollToSubstring(startIndex, endIndex); }

private:
#if QT_VERSION < QT_VERSION_CHECK(6, 11, 0)
    // The field Qt's interface answers for.
    const TEdit& Field() const { return static_cast<const TEdit&>(*object()); }
    int Offset(int offset) const { return offset == -2 ? cursorPosition() : offset; }
#endif

    QAccessibleTextInterface& qtText_;
};

}  // namespace

QAccessibleInterface* NewEditAccessible(TEdit& edit) {
    QAccessibleInterface* qt = QtOwnAccessible(edit);
    if (qt == nullptr) return nullptr;
    if (qt->textInterface() == nullptr) return new DelegatingAccessible(*qt);
    return new EditAccessible(*qt);
}
#else
QAccessibleInterface* NewEditAccessible(TEdit& /*edit*/) { return nullptr; }
#endif

}  // namespace platform
