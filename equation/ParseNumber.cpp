#include <cerrno>
#include <charconv>
#include <cstdint>
#include <cstdlib>
#include <cstring>
#include <string>

#include "equation/Arithmetic.h"
#include "equation/CLocale.h"
#include "equation/Equation.h"
#include "equation/Unguarded.h"

// How a decimal number becomes an extended value that is right twice over:
// within one unit in the last place of extended precision, and rounded to
// double when Solve stores it, the correctly rounded double.
//
// The second does not follow from the first. Rounding the exact value to
// extended and that to double can land one double away from the correctly
// rounded double: when the nearest extended value lies exactly halfway between
// two doubles, the second rounding goes to the even one, whichever side the
// exact value was on. Two ways avoid it here:
// - the usual text (at most 19 significant digits and a power of ten up to
//   10^27 either way, so that digits and power are both exact in extended) is
//   scaled in extended arithmetic, cheaper than reading it in full: one
//   product or quotient, rounded to odd (the exact value when representable,
//   else its extended neighbour with an odd significand). A halfway point between doubles is an extended value with
//   an even significand, so it is never the result unless it is the exact
//   value, nor lies between the exact value and the result: rounded to double
//   the result goes where the exact value would.
// - every other text is read in full, exactly (the C library's strtold_l on
//   the x87, MPFR elsewhere): the nearest extended value. Only when that value
//   is halfway between two doubles can the store go wrong, and then strtod_l
//   tells which double is right. If it is the odd one of the two (the store
//   would round to the even one), the result moves one unit of extended toward
//   it: still within one unit of the exact value, which lies between the two,
//   and now no longer halfway. If it is the even one, the halfway point stays,
//   also when it is the exact value.

namespace equation {

namespace detail {

namespace {

// A number as the accepted form writes it.
struct Written {
    bool negative = false;
    std::string_view integer;   // digits before the separator
    std::string_view fraction;  // digits after it
    int exponent = 0;           // as the exponent part reads, -4999..4999
};

bool IsDigit(char c) { return c >= '0' && c <= '9'; }

std::string_view Digits(std::string_view text, std::size_t& i) {
    const std::size_t from = i;
    while (i < text.size() && IsDigit(text[i])) ++i;
    return text.substr(from, i - from);
}

Written Read(std::string_view text, char separator) {
    Written number;
    std::size_t i = 0;
    const std::size_t end = text.size();
    while (i < end && text[i] == ' ') ++i;

    if (i < end && (text[i] == '+' || text[i] == '-')) number.negative = text[i++] == '-';

    number.integer = Digits(text, i);
    bool separated = false;
    if (i < end && text[i] == separator) {
        ++i;
        separated = true;
        number.fraction = Digits(text, i);
    }
    if (number.integer.empty() && !separated) throw EConvertError(text);

    if (i < end && (text[i] == 'E' || text[i] == 'e')) {
        ++i;
        bool negativeExponent = false;
        if (i < end && (text[i] == '+' || text[i] == '-')) negativeExponent = text[i++] == '-';
        // Digits are taken only while the exponent so far is below 500, so it
        // never exceeds 4999; a longer exponent leaves digits over, which fail.
        int written = 0;
        for (; i < end && IsDigit(text[i]) && written < 500; ++i) written = written * 10 + (text[i] - '0');
        number.exponent = negativeExponent ? -written : written;
    }

    while (i < end && text[i] == ' ') ++i;
    if (i != end) throw EConvertError(text);
    return number;
}

// The digits as an integer significand times a power of ten, when both are
// exact in extended arithmetic.
struct Exact {
    std::uint64_t significand = 0;
    int exponent = 0;
};

constexpr int kMaxExactDigits = 19;  // 10^19 < 2^64
constexpr int kMaxExactPower = 27;   // 5^27 < 2^64

bool AddDigits(std::string_view digits, std::uint64_t& significand, int& significant) {
    for (const char c : digits) {
        if (significand == 0 && c == '0') continue;  // a leading zero is no significant digit
        if (++significant > kMaxExactDigits) return false;
        significand = significand * 10 + static_cast<std::uint64_t>(c - '0');
    }
    return true;
}

bool AsExact(const Written& number, Exact& exact) {
    int significant = 0;
    if (!AddDigits(number.integer, exact.significand, significant)) return false;
    if (!AddDigits(number.fraction, exact.significand, significant)) return false;
    if (exact.significand == 0) return true;  // zero, whatever the power
    const std::int64_t exponent = number.exponent - static_cast<std::int64_t>(number.fraction.size());
    if (exponent < -kMaxExactPower || exponent > kMaxExactPower) return false;
    exact.exponent = static_cast<int>(exponent);
    return true;
}

bool IsOdd(double value) {
    std::uint64_t bits;
    std::memcpy(&bits, &value, sizeof bits);
    return (bits & 1) != 0;
}

// The number (without its sign) read in full; infinite when it is too large
// for extended.
Number ReadInFull(const Written& number) {
    // The accepted form's digits with '.' and the exponent as read: nothing
    // the C library reads differently.
    std::string decimal;
    decimal.reserve(number.integer.size() + number.fraction.size() + 8);
    decimal += number.integer.empty() ? std::string_view("0") : number.integer;
    decimal += '.';
    decimal += number.fraction;
    decimal += 'e';
    char exponent[8];
    decimal.append(exponent, std::to_chars(exponent, exponent + sizeof exponent, number.exponent).ptr);

    Number value = NearestOfDecimal(decimal.c_str());
    if (IsHalfwayBetweenDoubles(value)) {
        // The exact value lies on the side of the correct double (or is this
        // very point, and then the correct double is the even one).
        const int savedErrno = errno;
        const double correct = strtod_l(decimal.c_str(), nullptr, CLocale());
        errno = savedErrno;
        if (IsOdd(correct)) value = RoundToOdd(value, correct > value ? 1 : correct < value ? -1 : 0);
    }
    return value;
}

}  // namespace

Number ParseNumberUnguarded(std::string_view text, char separator) {
    const Written number = Read(text, separator);
    Exact exact;
    const Number magnitude =
        AsExact(number, exact) ? ScaleRoundedToOdd(exact.significand, exact.exponent) : ReadInFull(number);
    if (IsInfinite(magnitude)) throw EConvertError(text);
    Number value = number.negative ? -magnitude : magnitude;
    Materialize(value);
    return value;
}

}  // namespace detail

#if EQUATION_HAS_EXTENDED
Extended ParseNumber(std::string_view text, char separator) {
    detail::ArithmeticGuard guard;
    return detail::ToExtended(detail::ParseNumberUnguarded(text, separator));
}
#endif

}  // namespace equation
