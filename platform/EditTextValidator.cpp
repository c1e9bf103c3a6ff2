#include "platform/EditTextValidator.h"

#include <algorithm>

namespace platform {
namespace {

// Unicode's mandatory line breaks. CR LF needs no rule of its own: the text
// ends at the CR.
bool IsLineBreak(QChar c) {
    switch (c.unicode()) {
        case u'\n':
        case u'\v':
        case u'\f':
        case u'\r':
        case u'\u0085':
        case u'\u2028':
        case u'\u2029':
            return true;
        default:
            return false;
    }
}

// A single-line field shows a line break as nothing, or as a box, and every
// reader of the text (the error box quoting it, a number parser) would see
// two lines; the field takes the text up to its first break instead. The
// field never holds a break, so one found here came with the text just
// inserted, and an insertion always leaves the caret at its end: what follows
// the break up to the caret is the rest of that text, and what follows the
// caret was in the field before. QLineEdit applies its length limit before
// the validator runs, so the limit still counts from the inserted text's
// start. A break at or after the caret (no insertion leaves one there) ends
// the text.
void EndAtFirstLineBreak(QString& text, int& position) {
    for (;;) {
        const auto found = std::find_if(text.cbegin(), text.cend(), IsLineBreak);
        if (found == text.cend()) return;
        const auto lineBreak = static_cast<int>(found - text.cbegin());
        if (position > lineBreak) {
            text.remove(lineBreak, position - lineBreak);
            position = lineBreak;
        } else {
            text.truncate(lineBreak);
        }
    }
}

// QLineEdit counts MaxLength in UTF-16 units, so a paste cut by the limit can
// end in the first half of a pair; without this the field would hold half an
// emoji, which no UTF-8 conversion can carry.
void DropUnpairedSurrogates(QString& text, int& position) {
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
}

}  // namespace

QValidator::State EditTextValidator::validate(QString& text, int& position) const {
    EndAtFirstLineBreak(text, position);
    DropUnpairedSurrogates(text, position);
    return Acceptable;
}

}  // namespace platform
