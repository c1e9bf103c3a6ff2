// FilterXKey over any key, caret and text: the first byte is the key, the
// second the selection start, the rest the field's text. Properties:
// - the result is NUL, Backspace, a comma or a digit, nothing else;
// - Backspace always passes, a digit passes unchanged or not at all;
// - a comma comes only from a comma or a full stop, never into a text that
//   has one, never at the first position or into an empty field, and
//   always when none of these stands in the way;
// - a digit is refused only when a comma stands before the caret with more
//   than two characters after it.
#include "equation/Equation.h"
#include "tests/fuzz/FuzzCheck.h"

#include <string>

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    if (size < 2) return 0;
    const char key = static_cast<char>(data[0]);
    const std::uint8_t selStart = data[1];
    const std::string_view text(reinterpret_cast<const char*>(data) + 2, size - 2);
    const std::string input = "key " + fuzz::Escaped(std::string_view(&key, 1)) + ", caret " +
                              std::to_string(selStart) + ", text " + fuzz::Escaped(text);

    const char result = equation::FilterXKey(key, text, selStart);
    const bool digit = result >= '0' && result <= '9';
    fuzz::Check(result == '\0' || result == '\b' || result == ',' || digit,
                input + ": returned " + fuzz::Escaped(std::string_view(&result, 1)));
    if (key == '\b') fuzz::Check(result == '\b', input + ": Backspace did not pass");
    if (result == '\b') fuzz::Check(key == '\b', input + ": Backspace from another key");
    if (digit) fuzz::Check(result == key, input + ": a digit other than the key");

    const std::size_t comma = text.find(',');
    const bool commaAllowed = comma == std::string_view::npos && selStart != 0 && !text.empty();
    if (result == ',') {
        fuzz::Check(key == ',' || key == '.', input + ": a comma from another key");
        fuzz::Check(comma == std::string_view::npos, input + ": a second comma");
        fuzz::Check(selStart != 0 && !text.empty(), input + ": a comma at the first position");
    }
    if ((key == ',' || key == '.') && commaAllowed) fuzz::Check(result == ',', input + ": the comma was refused");

    // For a text of any length, also beyond what a byte counts.
    if (key >= '0' && key <= '9') {
        const bool afterFullComma =
            comma != std::string_view::npos && comma + 1 <= selStart && text.size() - (comma + 1) > 2;
        fuzz::Check((result == '\0') == afterFullComma,
                    input + (afterFullComma ? ": a fourth digit after the comma passed" : ": a digit was refused"));
    }
    return 0;
}
