// A single-line edit field. Its height follows its font; Enter clicks the
// form's default button; with OnKeyPress, every typed character passes through
// the handler before the field sees it, and no other key changes the text but
// Delete and the classic clipboard keys, and the context menu names no key
// the field refuses. The text is one line of whole
// characters: a text with a line break is taken up to the break, and when
// MaxLength cuts a paste inside a character, that character is dropped. A
// text the program sets is shown from its start.
#pragma once

#include "platform/Control.h"
#include "platform/Events.h"

#include <QLineEdit>

namespace platform {

class TEdit : public QLineEdit, public TControl {
    Q_OBJECT

public:
    explicit TEdit(QWidget* parent);

    QWidget& Widget() override { return *this; }

    // Places the caret at the start, which the field then shows.
    void SetText(const QString& text);
    // In UTF-16 units, as QLineEdit counts; 0: no limit.
    int MaxLength() const;
    void SetMaxLength(int length);
    // The caret position, or the start of the selection when there is one.
    int SelStart() const;
    // Places the caret (no selection), limited to the text's length.
    void SetSelStart(int position);

    const TKeyPressEvent& OnKeyPress() const { return onKeyPress_; }
    void SetOnKeyPress(TKeyPressEvent handler);

    // The height is the style's for the font (sizeHint: the line height and
    // eight pixels of frame and margins); unlike adjustSize, the width stays.
    void AdjustSize() override;

protected:
    QPalette::ColorRole TextRole() const override { return QPalette::Text; }
    bool event(QEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;
    // QLineEdit's menu, but with OnKeyPress without the shortcuts the field
    // refuses.
    void contextMenuEvent(QContextMenuEvent* event) override;
    // Both follow Qt::WA_InputMethodEnabled, which QLineEdit leaves aside:
    // while it is off, input methods are told the field takes none, and a
    // commit sent all the same changes nothing.
    QVariant inputMethodQuery(Qt::InputMethodQuery query) const override;
    void inputMethodEvent(QInputMethodEvent* event) override;

private:
    void Type(char32_t character);

    TKeyPressEvent onKeyPress_;
};

}  // namespace platform
