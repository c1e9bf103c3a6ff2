// How a key event maps to the one-byte characters a key-press handler sees,
// and back.
#pragma once

#include <QList>
#include <memory>

class QKeyEvent;

namespace platform {

// The characters `event` types, in the handler's terms: Ctrl with a letter
// A-Z gives the control codes 1-26 (Ctrl+H 8, as Backspace), Backspace gives
// 8, and printable text gives its code points (which may lie beyond one
// byte), also with Ctrl+Alt (AltGr on some systems). Keys that type nothing
// (arrows, Delete, Insert, Home, End, Tab, Enter, Escape, function keys,
// other Ctrl combinations, Alt and Meta combinations) give none.
QList<char32_t> TypedCharacters(const QKeyEvent& event);

// Whether `event` is one of the keys that a classic edit field handled
// without a character: the arrows, Home and End (Shift selects, Ctrl goes by
// words), Delete, and the clipboard keys Shift+Delete (cut), Ctrl+Insert
// (copy) and Shift+Insert (paste). None of them types a character.
bool IsEditKeyWithoutCharacter(const QKeyEvent& event);

// A key press that makes a line edit do what the one-byte character `key`
// does in an edit field: a printable Latin-1 character types itself, 8
// deletes back (Backspace), and the control codes of the edit commands give
// the platform's key for the command -- 1 (Ctrl+A) selects all, 3 (Ctrl+C)
// copies, 22 (Ctrl+V) pastes, 24 (Ctrl+X) cuts and 26 (Ctrl+Z) undoes. Null
// for the other control codes, which do nothing.
std::unique_ptr<QKeyEvent> KeyEventTyping(char key);

}  // namespace platform
