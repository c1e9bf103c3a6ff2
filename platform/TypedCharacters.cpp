#include "platform/TypedCharacters.h"

#include <QKeyEvent>

namespace platform {
namespace {

constexpr char32_t kBackspace = 8;

bool IsControlCode(char32_t c) { return c < 0x20 || c == 0x7F || (c >= 0x80 && c < 0xA0); }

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

bool HasPrintableText(const QKeyEvent& event) {
    for (const uint c : event.text().toUcs4())
        if (!IsControlCode(c)) return true;
    return false;
}

std::unique_ptr<QKeyEvent> KeyEventTyping(char key) {
    const auto code = static_cast<unsigned char>(key);
    if (code == kBackspace)
        return std::make_unique<QKeyEvent>(QEvent::KeyPress, Qt::Key_Backspace, Qt::NoModifier, QStringLiteral("\b"));
    if (code >= 1 && code <= 26)
        return std::make_unique<QKeyEvent>(QEvent::KeyPress, Qt::Key_A + code - 1, Qt::ControlModifier,
                                           QString(QChar(code)));
    if (IsControlCode(code)) return nullptr;
    // Qt's key codes for Latin-1 characters are their capital letters' code points.
    const QChar character(code);
    const char16_t upper = character.toUpper().unicode();
    const int qtKey = upper <= 0xFF ? upper : code;
    return std::make_unique<QKeyEvent>(QEvent::KeyPress, qtKey, Qt::NoModifier, QString(character));
}

}  // namespace platform
