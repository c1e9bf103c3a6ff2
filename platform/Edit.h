// A single-line edit field. With a key-press handler, every typed character
// passes through the handler before the field sees it, no other key changes
// the text but Delete and the classic clipboard keys, input methods are
// refused, and the context menu names no key the field refuses. Its text is
// one line of whole characters (EditTextValidator): a text with a line break
// is taken up to the break, and when maxLength cuts a paste inside a
// character, that character is dropped. Enter is the form's.
#pragma once

#include <QLineEdit>
#include <functional>

namespace platform {

class TEdit : public QLineEdit {
    Q_OBJECT

public:
    // The field and the character typed, as one byte; the handler may
    // replace it, and '\0' drops it.
    using KeyPressHandler = std::function<void(TEdit* Sender, char& Key)>;

    explicit TEdit(QWidget* parent = nullptr);

    void SetKeyPressHandler(KeyPressHandler handler);

    // Follows Qt::WA_InputMethodEnabled, which QLineEdit leaves aside: while
    // it is off, input methods are told the field takes none.
    QVariant inputMethodQuery(Qt::InputMethodQuery query) const override;

protected:
    bool event(QEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;
    // QLineEdit's menu, but with a handler without the shortcuts the field
    // refuses.
    void contextMenuEvent(QContextMenuEvent* event) override;
    // While Qt::WA_InputMethodEnabled is off, a commit sent all the same changes nothing.
    void inputMethodEvent(QInputMethodEvent* event) override;

private:
    void Type(char32_t character);

    KeyPressHandler onKeyPress_;
};

}  // namespace platform
