// FormatNumber over every 80-bit pattern: the first ten input bytes are the
// value as the x87 stores it (significand, then sign and exponent), the
// eleventh the separator. Properties:
// - the text is the one built from the C library's 18 correctly rounded
//   digits, rounded half up to 15, in fixed or scientific notation;
//   zeros of either sign give "0", infinities "INF" and "-INF", NaNs and the
//   encodings the x87 refuses as operands (unnormals, pseudo-NaNs and
//   pseudo-infinities) "NAN"; a pseudo-denormal is the value the x87 reads;
// - for a finite value within double range, ParseNumber reads the text back
//   as the decimal number it writes: the same double as the C library's
//   where all powers of ten involved are exact, within a few units in the
//   last place of extended precision otherwise;
// - the caller's floating-point environment comes back unchanged.
#include "equation/Equation.h"
#include "tests/fuzz/FuzzCheck.h"
#include "tests/support/BitPatterns.h"
#include "tests/support/CLocale.h"
#include "tests/support/FloatingPointState.h"

#include <cfloat>
#include <cmath>
#include <cstdio>
#include <cstring>
#include <string>

namespace {

struct Pattern {
    std::uint64_t significand = 0;
    std::uint16_t signAndExponent = 0;

    int Exponent() const { return signAndExponent & 0x7FFF; }
    bool Negative() const { return (signAndExponent & 0x8000) != 0; }
    bool IntegerBit() const { return (significand >> 63) != 0; }
    std::uint64_t Fraction() const { return significand & 0x7FFFFFFFFFFFFFFFull; }

    long double Value() const { return test_support::FromBits(significand, signAndExponent); }
    std::string Describe() const {
        char text[48];
        std::snprintf(text, sizeof text, "%04X:%016llX", signAndExponent, static_cast<unsigned long long>(significand));
        return text;
    }
};

// The 15 digits and decimal exponent E (value = 0.d1d2... * 10^E) the text
// must show, from the C library's 18 correctly rounded digits.
struct Shown {
    std::string digits;  // trailing zeros dropped, at least one digit
    int exponent = 0;
};

Shown FifteenDigits(long double magnitude) {
    const std::string expanded = fuzz::ScientificC(magnitude, 18);  // d.ddddddddddddddddde+X
    std::string digits;
    for (const char c : expanded.substr(0, expanded.find('e')))
        if (c != '.') digits += c;
    Shown shown{digits.substr(0, 15), std::stoi(expanded.substr(expanded.find('e') + 1)) + 1};
    if (digits[15] >= '5') {
        int i = 14;
        while (i >= 0 && shown.digits[i] == '9') shown.digits[i--] = '0';
        if (i >= 0) {
            ++shown.digits[i];
        } else {
            shown.digits = "1" + shown.digits.substr(1);
            ++shown.exponent;
        }
    }
    while (shown.digits.size() > 1 && shown.digits.back() == '0') shown.digits.pop_back();
    return shown;
}

std::string Written(const Shown& shown, bool negative, char separator) {
    const std::string& d = shown.digits;
    const int k = static_cast<int>(d.size());
    const int e = shown.exponent;
    std::string text = negative ? "-" : "";
    if (e >= -3 && e <= 15) {
        if (e <= 0) {
            text += std::string("0") + separator + std::string(-e, '0') + d;
        } else {
            text += e >= k ? d + std::string(e - k, '0') : d.substr(0, e) + separator + d.substr(e);
        }
    } else {
        text += d.substr(0, 1);
        if (k > 1) text += separator + d.substr(1);
        text += "E" + std::to_string(e - 1);
    }
    return text;
}

// A separator that cannot be taken for part of a number on the way back.
bool ReadableSeparator(char c) {
    return !(c >= '0' && c <= '9') && c != 'E' && c != 'e' && c != '+' && c != '-' && c != ' ';
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    std::uint8_t bytes[11] = {};
    std::memcpy(bytes, data, size < 11 ? size : 11);
    Pattern pattern;
    std::memcpy(&pattern.significand, bytes, 8);
    std::memcpy(&pattern.signAndExponent, bytes + 8, 2);
    const char separator = size > 10 ? static_cast<char>(bytes[10]) : ',';
    const std::string input = pattern.Describe() + " with separator " + fuzz::Escaped(std::string_view(&separator, 1));

    std::fesetenv(FE_DFL_ENV);  // the same start for every input
    const auto before = test_support::FloatingPointState::Current();
    const std::string text = equation::FormatNumber(pattern.Value(), separator);
    const auto after = test_support::FloatingPointState::Current();
    fuzz::Check(after == before, input + ": environment " + before.Describe() + " became " + after.Describe());

    // What the value is, by its encoding.
    const int exponent = pattern.Exponent();
    std::string expected;
    long double magnitude = 0.0L;  // of a finite, valid value
    bool finite = false;
    if (exponent == 0x7FFF) {
        const bool infinity = pattern.IntegerBit() && pattern.Fraction() == 0;
        expected = infinity ? (pattern.Negative() ? "-INF" : "INF") : "NAN";
    } else if (exponent != 0 && !pattern.IntegerBit()) {
        expected = "NAN";  // unnormal
    } else if (pattern.significand == 0) {
        expected = "0";
    } else {
        Pattern positive = pattern;
        positive.signAndExponent = static_cast<std::uint16_t>(exponent == 0 && pattern.IntegerBit() ? 1 : exponent);
        magnitude = positive.Value();  // a pseudo-denormal read as the x87 does
        finite = true;
        expected = Written(FifteenDigits(magnitude), pattern.Negative(), separator);
    }
    fuzz::Check(text == expected, input + ": written " + fuzz::Escaped(text) + ", expected " + fuzz::Escaped(expected));
    if (!finite || !ReadableSeparator(separator)) return 0;

    // Read back: the decimal number the text shows.
    const Shown shown = FifteenDigits(magnitude);
    const std::string decimal = std::string(pattern.Negative() ? "-" : "") + shown.digits.substr(0, 1) + "." +
                                shown.digits.substr(1) + "0e" + std::to_string(shown.exponent - 1);
    const long double reference = test_support::StrtoldInCLocale(decimal);
    if (std::fabs(reference) > DBL_MAX) return 0;
    long double read = 0.0L;
    try {
        read = equation::ParseNumber(text, separator);
    } catch (const equation::Exception& e) {
        fuzz::Fail(input + ": " + fuzz::Escaped(text) + " is not read back: " + e.what());
    }
    fuzz::Check(std::fabs(read - reference) <= std::fabs(reference) * 0x1p-56L + 0x1p-16443L,
                input + ": " + fuzz::Escaped(text) + " read back as " + fuzz::ScientificC(read, 21));
    const int lastDigitPower = shown.exponent - static_cast<int>(shown.digits.size());
    if (lastDigitPower >= -27 && lastDigitPower <= 27) {
        const double stored = static_cast<double>(read);
        fuzz::Check(stored == test_support::StrtodInCLocale(decimal),
                    input + ": " + fuzz::Escaped(text) + " read back as the double " + fuzz::ScientificC(stored, 17) +
                        ", not " + decimal);
    }
    return 0;
}
