// How a key event maps to the one-byte characters a key-press handler sees,
// and back.
#pragma once

#include <QList>
#include <memory>

class QKeyEvent;

namespace platform {

// The characters `event` types, in the handler's terms: Ctrl with a letter
// A-Z gives the control codes 1-26, Backspace gives 8, and printable text
// gives its code points (which may lie beyond one byte), also with Ctrl+Alt
// (AltGr on some systems). Keys that type nothing (arrows, Delete, Home, End,
// Tab, Enter, Escape, function keys, other Ctrl combinations, Alt and Meta
// combinations) give none.
QList<char32_t> TypedCharacters(const QKeyEvent& event);

// Whether the event carries text a line edit could insert.
bool HasPrintableText(const QKeyEvent& event);

// A key press that types the one-byte character `key` into a line edit:
// Backspace for 8, Ctrl with the letter for 1-26, the Latin-1 character for
// printable bytes; null for other control codes, which type nothing.
std::unique_ptr<QKeyEvent> KeyEventTyping(char key);

}  // namespace platform
