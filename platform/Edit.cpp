#include "platform/Edit.h"

#include "platform/EditTextValidator.h"
#include "platform/Form.h"
#include "platform/KeyboardNavigation.h"
#include "platform/TypedCharacters.h"

#include <QFontMetrics>
#include <QKeyEvent>
#include <algorithm>

namespace platform {
namespace {

// The field's sunken border, in pixels, of which the height allows eight:
// room for the frame and the margins around the text line.
constexpr int kBorderHeight = 1;
constexpr int kBorderAllowance = 8 * kBorderHeight;
constexpr int kUnlimitedLength = 32767;  // QLineEdit's own "no limit"

}  // namespace

TEdit::TEdit(QWidget* parent) : QLineEdit(parent) {
    setFocusPolicy(Qt::StrongFocus);
    setFrame(true);
    setValidator(new EditTextValidator(this));
}

int TEdit::MaxLength() const { return maxLength() >= kUnlimitedLength ? 0 : maxLength(); }

void TEdit::SetMaxLength(int length) { setMaxLength(length <= 0 ? kUnlimitedLength : length); }

void TEdit::SetText(const QString& text) {
    setText(text);
    // QLineEdit leaves the caret at the end, and so scrolls a text wider than
    // the field to its end: the user would read the tail of a number for the
    // number. A classic edit field shows a new text from its start.
    setCursorPosition(0);
}

int TEdit::SelStart() const { return hasSelectedText() ? selectionStart() : cursorPosition(); }

void TEdit::SetSelStart(int position) {
    deselect();
    setCursorPosition(std::clamp(position, 0, static_cast<int>(text().size())));
}

void TEdit::SetOnKeyPress(TKeyPressEvent handler) {
    onKeyPress_ = std::move(handler);
    // An input method would commit text past keyPressEvent, and so past the
    // handler; without one, every typed character arrives as a key event.
    setAttribute(Qt::WA_InputMethodEnabled, !onKeyPress_);
}

int TEdit::AutoHeight() const { return QFontMetrics(font()).height() + kBorderAllowance; }

void TEdit::SetBounds(int left, int top, int width, int /*height*/) {
    TControl::SetBounds(left, top, width, AutoHeight());
}

void TEdit::FontChanged() { resize(width(), AutoHeight()); }

// With a handler, a key reaches QLineEdit only as the characters it types,
// after the handler, or when it is one of the keys a classic edit field knew
// without a character (IsEditKeyWithoutCharacter). QLineEdit binds more keys
// that change the text -- Ctrl+Backspace and Ctrl+Delete delete words, Alt+
// Backspace undoes, Ctrl+Shift+Insert, the Undo, Cut and Paste keys and the
// like -- and each would change it past the handler. A refused key is left to
// the form, shortcuts included.
bool TEdit::event(QEvent* event) {
    if (event->type() == QEvent::ShortcutOverride && onKeyPress_) {
        const auto& key = *static_cast<QKeyEvent*>(event);
        // Claiming the keys that type a character keeps them from firing any
        // shortcut, so that they reach keyPressEvent and the handler.
        if (!TypedCharacters(key).isEmpty()) {
            event->accept();
            return true;
        }
        if (!IsEditKeyWithoutCharacter(key)) return QWidget::event(event);
    }
    return QLineEdit::event(event);
}

void TEdit::keyPressEvent(QKeyEvent* event) {
    if (IsPlainEnter(*event)) {
        event->accept();
        if (TForm* form = Form()) form->ClickDefaultButton();
        return;
    }
    if (!onKeyPress_) {
        QLineEdit::keyPressEvent(event);
        return;
    }
    const QList<char32_t> typed = TypedCharacters(*event);
    if (typed.isEmpty()) {
        if (IsEditKeyWithoutCharacter(*event)) {
            QLineEdit::keyPressEvent(event);
        } else {
            event->ignore();
        }
        return;
    }
    event->accept();
    for (const char32_t character : typed) TypeCharacter(character);
}

// The field does what the character the handler leaves means, not what
// QLineEdit binds to the key that typed it: Ctrl+H deletes back as 8 does,
// and a kept Ctrl+Shift+Z (26) undoes rather than redoes.
void TEdit::TypeCharacter(char32_t character) {
    if (character > 0xFF) return;  // no one-byte key stands for it
    char key = static_cast<char>(character);
    if (!DispatchEvent([&] { onKeyPress_(this, key); })) return;
    if (key == '\0') return;
    if (const auto replacement = KeyEventTyping(key)) QLineEdit::keyPressEvent(replacement.get());
}

}  // namespace platform
