// What an edit field may hold: one line of whole characters. QLineEdit runs
// its validator on every change -- typed, pasted, dropped, committed by an
// input method, set by the program, undone -- and applies what it returns, so
// this is the one place every text passes.
#pragma once

#include <QValidator>

namespace platform {

class EditTextValidator : public QValidator {
    Q_OBJECT

public:
    using QValidator::QValidator;

    // Ends `text` at its first line break (CR, LF, VT, FF, NEL, U+2028,
    // U+2029) and drops every unpaired surrogate; `position`, the caret,
    // keeps to the same character.
    State validate(QString& text, int& position) const override;
};

}  // namespace platform
