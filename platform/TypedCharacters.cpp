#include "platform/TypedCharacters.h"

#include <QKeyEvent>
#include <QKeySequence>
#include <optional>

namespace platform {
namespace {

constexpr char32_t kBackspace = 8;

bool IsControlCode(char32_t c) { return c < 0x20 || c == 0x7F || (c >= 0x80 && c < 0xA0); }

// The edit command a control code stands for.
std::optional<QKeySequence::StandardKey> CommandOf(unsigned char code) {
    switch (code) {
        case 1:
            return QKeySequence::SelectAll;
        case 3:
            return QKeySequence::Copy;
        case 22:
            return QKeySequence::Paste;
        case 24:
            return QKeySequence::Cut;
        case 26:
            return QKeySequence::Undo;
        default:
            return std::nullopt;
    }
}

}  // namespace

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

std::unique_ptr<QKeyEvent> KeyEventTyping(char key) {
    const auto code = static_cast<unsigned char>(key);
    if (code == kBackspace)
        return std::make_unique<QKeyEvent>(QEvent::KeyPress, Qt::Key_Backspace, Qt::NoModifier, QStringLiteral("\b"));
    if (const auto command = CommandOf(code)) {
        // The platform's own key for the command, which QLineEdit knows as it.
        const QList<QKeySequence> bindings = QKeySequence::keyBindings(*command);
        if (bindings.isEmpty()) return nullptr;
        const QKeyCombination binding = bindings.front()[0];
        return std::make_unique<QKeyEvent>(QEvent::KeyPress, binding.key(), binding.keyboardModifiers());
    }
    if (IsControlCode(code)) return nullptr;
    // Qt's key codes for Latin-1 characters are their capital letters' code points.
    const QChar character(code);
    const char16_t upper = character.toUpper().unicode();
    const int qtKey = upper <= 0xFF ? upper : code;
    return std::make_unique<QKeyEvent>(QEvent::KeyPress, qtKey, Qt::NoModifier, QString(character));
}

}  // namespace platform
