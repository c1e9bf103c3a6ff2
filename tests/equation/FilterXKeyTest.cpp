// What typing does to the X field: digits and one comma, never first, at most
// three digits typed after it.
#include <gtest/gtest.h>

#include <cstddef>
#include <cstdint>
#include <string>

#include "equation/Equation.h"

namespace {

using equation::FilterXKey;

struct Keystroke {
    const char* text;
    std::size_t selStart;
    char key;
    char result;  // '\0': discarded
};

std::string Describe(const Keystroke& k) {
    return "text '" + std::string(k.text) + "', caret " + std::to_string(k.selStart) + ", key " +
           std::to_string(static_cast<unsigned char>(k.key));
}

void PrintTo(const Keystroke& k, std::ostream* out) { *out << Describe(k); }

class FilterXKeyReturns : public testing::TestWithParam<Keystroke> {};

// Texts longer than the field's five characters, and than a byte counts:
// the length and the comma's place are read whole, not cut to a byte.
std::string CommaAt(std::size_t position, std::size_t length) {
    return std::string(position - 1, '1') + ',' + std::string(length - position, '2');
}
const std::string kCommaAt251 = CommaAt(251, 300);
const std::string kCommaAt253 = CommaAt(253, 300);
const std::string kCommaAt258 = CommaAt(258, 300);
const std::string kCommaAt10 = CommaAt(10, 267);

TEST_P(FilterXKeyReturns, TheCharacterToInsert) {
    const Keystroke& k = GetParam();
    EXPECT_EQ(FilterXKey(k.key, k.text, k.selStart), k.result) << Describe(k);
}

INSTANTIATE_TEST_SUITE_P(Comma, FilterXKeyReturns,
                         testing::Values(
                             // never into an empty field or at its start; a full stop becomes a comma
                             Keystroke{"", 0, ',', '\0'}, Keystroke{"", 0, '.', '\0'}, Keystroke{"5", 0, ',', '\0'},
                             Keystroke{"5", 0, '.', '\0'}, Keystroke{"12", 2, '.', ','}, Keystroke{"12", 2, ',', ','},
                             Keystroke{"12", 1, ',', ','},
                             // never a second one, wherever the caret is
                             Keystroke{"1,5", 0, ',', '\0'}, Keystroke{"1,5", 1, '.', '\0'},
                             Keystroke{"1,5", 3, ',', '\0'}, Keystroke{",5", 2, '.', '\0'}));

INSTANTIATE_TEST_SUITE_P(
    Digits, FilterXKeyReturns,
    testing::Values(Keystroke{"", 0, '7', '7'}, Keystroke{"12,3", 0, '9', '9'},     // in front of the comma: always
                    Keystroke{"1234", 4, '5', '5'},                                 // the length limit is the field's
                    Keystroke{"1,2", 3, '3', '3'}, Keystroke{"1,23", 4, '4', '4'},  // up to three after the comma
                    Keystroke{"1,234", 5, '5', '\0'},                               // more than two already follow it
                    Keystroke{"1,234", 4, '5', '\0'},  // the final 4 selected: judged by the selection start alone
                    Keystroke{"1,234", 2, '0', '\0'},  // right after the comma counts as after it
                    Keystroke{"1,234", 1, '0', '0'},   // right before it does not
                    Keystroke{",234", 1, '1', '\0'}, Keystroke{",234", 0, '1', '1'}, Keystroke{",23", 3, '0', '0'},
                    // the same rule for a text of any length: refused with the caret after the comma and more
                    // than two characters after it, passed with the caret before it
                    Keystroke{kCommaAt251.c_str(), 255, '5', '\0'}, Keystroke{kCommaAt253.c_str(), 255, '5', '\0'},
                    Keystroke{kCommaAt10.c_str(), 10, '5', '\0'}, Keystroke{kCommaAt258.c_str(), 255, '5', '5'},
                    Keystroke{kCommaAt258.c_str(), 290, '5', '\0'}));  // a caret beyond a byte

INSTANTIATE_TEST_SUITE_P(
    Others, FilterXKeyReturns,
    testing::Values(Keystroke{"1,234", 5, 8, 8}, Keystroke{"", 0, 8, 8},  // backspace always passes
                    Keystroke{"12", 2, 'E', '\0'}, Keystroke{"12", 2, 'e', '\0'}, Keystroke{"12", 2, ' ', '\0'},
                    Keystroke{"12", 0, '-', '\0'}, Keystroke{"12", 0, '+', '\0'}, Keystroke{"12", 2, 'a', '\0'},
                    // Ctrl+C, Ctrl+V, Ctrl+X, Ctrl+Z do nothing in the field
                    Keystroke{"12", 2, 3, '\0'}, Keystroke{"12", 2, 22, '\0'}, Keystroke{"12", 2, 24, '\0'},
                    Keystroke{"12", 2, 26, '\0'}, Keystroke{"12", 2, '\r', '\0'}, Keystroke{"12", 2, '\x1b', '\0'},
                    Keystroke{"12", 2, static_cast<char>(0xD0), '\0'}));

}  // namespace
