#include "platform/Edit.h"

#include "platform/EditTextValidator.h"
#include "platform/Events.h"

#include <QAction>
#include <QContextMenuEvent>
#include <QKeyEvent>
#include <QMenu>

namespace platform {
namespace {

// The one control code a kept key edits with: Backspace, and Ctrl+H.
constexpr unsigned char kBackspace = 8;

bool IsControlCode(char32_t c) { return c < 0x20 || c == 0x7F || (c >= 0x80 && c < 0xA0); }

// The characters `event` types, in the handler's terms: Ctrl with a letter
// A-Z gives the control codes 1-26 (Ctrl+H 8, as Backspace), Backspace gives
// 8, and printable text gives its code points (which may lie beyond one
// byte), also with Ctrl+Alt (AltGr on some systems). Keys that type nothing
// (arrows, Delete, Insert, Home, End, Tab, Enter, Escape, function keys,
// other Ctrl combinations, Alt and Meta combinations) give none.
QList<char32_t> TypedCharacters(const QKeyEvent& event) {
    const Qt::KeyboardModifiers modifiers = event.modifiers();
    const bool ctrl = modifiers & Qt::ControlModifier;
    const bool alt = modifiers & Qt::AltModifier;
    if (modifiers & Qt::MetaModifier) return {};
    if (alt != ctrl) {
        if (alt) return {};
        // Decided by the key, not the text: platforms differ in what text, if
        // any, they attach to Ctrl+letter.
        if (event.key() >= Qt::Key_A && event.key() <= Qt::Key_Z)
            return {static_cast<char32_t>(event.key() - Qt::Key_A + 1)};
        return {};
    }
    if (event.key() == Qt::Key_Backspace) return {kBackspace};
    const QList<uint> codePoints = event.text().toUcs4();
    QList<char32_t> typed;
    for (const uint c : codePoints) {
        if (IsControlCode(c)) return {};
        typed.append(c);
    }
    return typed;
}

// The keys a classic edit field handled without a character: the arrows,
// Home and End (Shift selects, Ctrl goes by words), Delete, and the clipboard
// keys Shift+Delete (cut), Ctrl+Insert (copy) and Shift+Insert (paste).
bool IsEditKeyWithoutCharacter(const QKeyEvent& event) {
    // As QKeySequence matches: the keypad's keys are the same keys.
    const Qt::KeyboardModifiers modifiers = event.modifiers() & ~(Qt::KeypadModifier | Qt::GroupSwitchModifier);
    switch (event.key()) {
        case Qt::Key_Left:
        case Qt::Key_Right:
        case Qt::Key_Up:
        case Qt::Key_Down:
        case Qt::Key_Home:
        case Qt::Key_End:
            return (modifiers & ~(Qt::ShiftModifier | Qt::ControlModifier)) == Qt::NoModifier;
        case Qt::Key_Delete:
            return modifiers == Qt::NoModifier || modifiers == Qt::ShiftModifier;
        case Qt::Key_Insert:
            return modifiers == Qt::ShiftModifier || modifiers == Qt::ControlModifier;
        default:
            return false;
    }
}

// Whether the shortcut an entry of QLineEdit's menu names after a tab
// ("&Undo\tCtrl+Z") is a key the field with a handler refuses: every key but
// those a classic edit field knew without a character types a character,
// which is the handler's, or is refused outright.
bool NamesRefusedShortcut(const QAction& action) {
    const qsizetype tab = action.text().indexOf(u'\t');
    if (tab < 0) return false;
    const QKeySequence shortcut = QKeySequence::fromString(action.text().mid(tab + 1), QKeySequence::NativeText);
    if (shortcut.count() != 1) return true;
    const QKeyEvent key(QEvent::KeyPress, shortcut[0].key(), shortcut[0].keyboardModifiers());
    return !IsEditKeyWithoutCharacter(key);
}

}  // namespace

TEdit::TEdit(QWidget* parent) : QLineEdit(parent) { setValidator(new EditTextValidator(this)); }

void TEdit::SetKeyPressHandler(KeyPressHandler handler) {
    onKeyPress_ = std::move(handler);
    // An input method would commit text past keyPressEvent, and so past the
    // handler; without one, every typed character arrives as a key event.
    setAttribute(Qt::WA_InputMethodEnabled, !onKeyPress_);
}

// Qt's input contexts (the compose key's, ibus, fcitx) ask the focus object
// whether it takes input methods; QLineEdit says yes whatever the attribute.
QVariant TEdit::inputMethodQuery(Qt::InputMethodQuery query) const {
    if (query == Qt::ImEnabled && !testAttribute(Qt::WA_InputMethodEnabled)) return false;
    return QLineEdit::inputMethodQuery(query);
}

void TEdit::inputMethodEvent(QInputMethodEvent* event) {
    if (!testAttribute(Qt::WA_InputMethodEnabled)) {
        event->ignore();
        return;
    }
    QLineEdit::inputMethodEvent(event);
}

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

// Undo Ctrl+Z, Cut Ctrl+X, Copy Ctrl+C, Paste Ctrl+V, Select All Ctrl+A:
// with a handler the field refuses these keys on purpose, and the menu does
// not offer them; its entries stay and do what they do.
void TEdit::contextMenuEvent(QContextMenuEvent* event) {
    QMenu* menu = createStandardContextMenu();
    if (onKeyPress_) {
        for (QAction* action : menu->actions())
            if (NamesRefusedShortcut(*action)) action->setText(action->text().section(u'\t', 0, 0));
    }
    menu->setAttribute(Qt::WA_DeleteOnClose);
    menu->popup(event->globalPos());
}

void TEdit::keyPressEvent(QKeyEvent* event) {
    if (!onKeyPress_) {
        QLineEdit::keyPressEvent(event);
        return;
    }
    const QList<char32_t> typed = TypedCharacters(*event);
    if (typed.isEmpty()) {
        // Enter among them, which the form handles.
        if (IsEditKeyWithoutCharacter(*event)) {
            QLineEdit::keyPressEvent(event);
        } else {
            event->ignore();
        }
        return;
    }
    event->accept();
    for (const char32_t character : typed) Type(character);
}

// The field does what the character the handler leaves means, not what
// QLineEdit binds to the key that typed it: Ctrl+H deletes back as 8 does,
// and any other control code changes nothing. A read-only field changes
// nothing at all.
void TEdit::Type(char32_t character) {
    if (character > 0xFF) return;  // no one-byte key stands for it
    char key = static_cast<char>(character);
    if (!RunHandlerShowingFailure([&] { onKeyPress_(this, key); })) return;
    const auto code = static_cast<unsigned char>(key);
    if (isReadOnly()) return;
    if (code == kBackspace)
        backspace();
    else if (!IsControlCode(code))
        insert(QString(QChar(code)));
}

}  // namespace platform
