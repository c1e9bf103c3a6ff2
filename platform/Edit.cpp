#include "platform/Edit.h"

#include "platform/Form.h"
#include "platform/KeyboardNavigation.h"
#include "platform/TypedCharacters.h"

#include <QFontMetrics>
#include <QKeyEvent>
#include <QValidator>
#include <algorithm>

namespace platform {
namespace {

// The field's sunken border, in pixels, of which the height allows eight:
// room for the frame and the margins around the text line.
constexpr int kBorderHeight = 1;
constexpr int kBorderAllowance = 8 * kBorderHeight;
constexpr int kUnlimitedLength = 32767;  // QLineEdit's own "no limit"

// Keeps the text to whole characters by dropping every unpaired surrogate.
// QLineEdit counts MaxLength in UTF-16 units, so a paste cut by the limit can
// end in the first half of a pair; without this the field would hold half an
// emoji, which no UTF-8 conversion can carry. QLineEdit runs the validator on
// every change (typed, pasted, dropped or set) and applies what it returns.
class WholeCharacters : public QValidator {
public:
    using QValidator::QValidator;

    State validate(QString& text, int& position) const override {
        qsizetype i = 0;
        while (i < text.size()) {
            if (text[i].isHighSurrogate() && i + 1 < text.size() && text[i + 1].isLowSurrogate()) {
                i += 2;
            } else if (text[i].isSurrogate()) {
                text.remove(i, 1);
                if (position > i) --position;
            } else {
                ++i;
            }
        }
        return Acceptable;
    }
};

}  // namespace

TEdit::TEdit(QWidget* parent) : QLineEdit(parent) {
    setFocusPolicy(Qt::StrongFocus);
    setFrame(true);
    setValidator(new WholeCharacters(this));
}

int TEdit::MaxLength() const { return maxLength() >= kUnlimitedLength ? 0 : maxLength(); }

void TEdit::SetMaxLength(int length) { setMaxLength(length <= 0 ? kUnlimitedLength : length); }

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

bool TEdit::event(QEvent* event) {
    // Claiming the keys that type a character keeps them from firing any
    // shortcut, so that they reach keyPressEvent and the handler.
    if (event->type() == QEvent::ShortcutOverride && onKeyPress_ &&
        !TypedCharacters(*static_cast<QKeyEvent*>(event)).isEmpty()) {
        event->accept();
        return true;
    }
    return QLineEdit::event(event);
}

void TEdit::keyPressEvent(QKeyEvent* event) {
    if (IsPlainEnter(*event)) {
        event->accept();
        if (TForm* form = Form()) form->ClickDefaultButton();
        return;
    }
    const QList<char32_t> typed = onKeyPress_ ? TypedCharacters(*event) : QList<char32_t>{};
    if (typed.isEmpty()) {
        // QLineEdit also inserts the text of Alt and Meta combinations; with
        // a handler, no text may reach the field past it.
        if (onKeyPress_ && HasPrintableText(*event)) {
            event->ignore();
            return;
        }
        QLineEdit::keyPressEvent(event);
        return;
    }
    event->accept();
    if (typed.size() == 1) {
        TypeCharacter(typed.front(), event);
        return;
    }
    for (const char32_t character : typed) TypeCharacter(character, nullptr);
}

// `alone` is the event when it typed this one character only: a key the
// handler keeps then reaches the field unchanged, shortcuts such as Ctrl+C
// included.
void TEdit::TypeCharacter(char32_t character, QKeyEvent* alone) {
    if (character > 0xFF) return;  // no one-byte key stands for it
    const char typed = static_cast<char>(character);
    char key = typed;
    if (!DispatchEvent([&] { onKeyPress_(this, key); })) return;
    if (key == '\0') return;
    if (key == typed && alone != nullptr) {
        QLineEdit::keyPressEvent(alone);
        return;
    }
    if (const auto replacement = KeyEventTyping(key)) QLineEdit::keyPressEvent(replacement.get());
}

}  // namespace platform
