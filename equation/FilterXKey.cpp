#include <cstddef>

#include "equation/Equation.h"

namespace equation {

namespace {

constexpr char kBackspace = 8;
// The most digits the fraction holds: a digit typed after the comma is
// refused once this many characters follow the comma.
constexpr std::size_t kMostFractionDigits = 3;

}  // namespace

char FilterXKey(char key, std::string_view text, std::size_t selStart) {
    // The text's length before the key goes in, where its first comma stands,
    // counted from 1 (0 when there is none), and the caret: exact for a text
    // of any length, though the field holds five characters.
    const std::size_t length = text.size();
    const std::size_t comma = text.find(',');
    const std::size_t commaPosition = comma == std::string_view::npos ? 0 : comma + 1;
    // The caret, or the start of the selection: typing over a selection is
    // judged as typing at its start.
    const std::size_t caret = selStart;

    if (key == kBackspace) return key;
    if (key == ',' || key == '.') {
        // One comma only, never in front, and a full stop is typed as a comma.
        return commaPosition == 0 && caret != 0 && length != 0 ? ',' : '\0';
    }
    if (key >= '0' && key <= '9') {
        const bool afterComma = commaPosition != 0 && commaPosition <= caret;
        const bool fractionFull = length - commaPosition >= kMostFractionDigits;  // the comma lies within the text
        return afterComma && fractionFull ? '\0' : key;
    }
    return '\0';  // letters, signs, spaces and control codes such as Ctrl+C/V/X/Z
}

}  // namespace equation
