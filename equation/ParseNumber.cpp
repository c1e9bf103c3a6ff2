#include <cmath>
#include <cstdint>
#include <string>

#include "equation/DoubleExtended.h"
#include "equation/ExtendedBits.h"
#include "equation/Equation.h"
#include "equation/FloatingPointGuard.h"
#include "equation/Unguarded.h"

namespace equation {

namespace detail {

namespace {

// The digits of a number as an integer significand times a power of ten.
// Up to 19 significant digits are kept exactly (10^19 < 2^64); beyond them
// only whether any dropped digit was non-zero is remembered.
struct DecimalNumber {
    std::uint64_t significand = 0;
    int keptDigits = 0;
    std::int64_t exponent = 0;
    bool droppedNonZero = false;

    static constexpr int kMaxDigits = 19;

    void AppendIntegerDigit(int digit) {
        if (Keep(digit)) return;
        ++exponent;  // a dropped integer digit still scales the value
    }
    void AppendFractionDigit(int digit) {
        if (Keep(digit)) --exponent;
    }

private:
    // True when the digit became part of the significand; leading zeros do
    // not count as significant digits.
    bool Keep(int digit) {
        if (keptDigits < kMaxDigits) {
            significand = significand * 10 + static_cast<std::uint64_t>(digit);
            if (significand != 0) ++keptDigits;
            return true;
        }
        if (digit != 0) droppedNonZero = true;
        return false;
    }
};

// 10^k for k <= 27, all exact in a 64-bit significand (5^27 < 2^64).
constexpr int kMaxExactPower = 27;
constexpr auto kExactPowersOfTen = [] {
    struct Table {
        long double value[kMaxExactPower + 1];
    } table{};
    long double p = 1.0L;
    for (int k = 0; k <= kMaxExactPower; ++k, p *= 10.0L) table.value[k] = p;
    return table;
}();

// Round to odd: the exact value when representable, else whichever of its two
// extended neighbours has an odd significand. `nearest` (positive, normal) is
// the round-to-nearest result and `direction` the sign of (exact - nearest).
// A value rounded to odd in 64 bits rounds correctly to double (53 bits)
// afterwards, where rounding to nearest twice could be off by one.
long double RoundToOdd(long double nearest, long double direction) {
    ExtendedBits bits = BitsOf(nearest);
    if (direction == 0 || (bits.significand & 1) != 0) return nearest;
    if (direction > 0) {
        ++bits.significand;  // even, so no carry
    } else if (bits.significand == 0x8000000000000000ull) {
        bits.significand = ~0ull;  // below a power of two: the largest significand, one binade down
        --bits.signAndExponent;
    } else {
        --bits.significand;
    }
    return FromBits(bits);
}

// significand * 10^exponent for |exponent| <= 27, rounded to odd. `sticky`
// says that the true significand is a little larger than the one given.
long double ScaleExactly(long double significand, std::int64_t exponent, bool sticky) {
    const long double power = kExactPowersOfTen.value[exponent >= 0 ? exponent : -exponent];
    if (exponent >= 0) {
        const DoubleExtended product = TwoProduct(significand, power);
        const long double direction = product.lo != 0 ? product.lo : (sticky ? 1.0L : 0.0L);
        return RoundToOdd(product.hi, direction);
    }
    const long double quotient = significand / power;
    const DoubleExtended back = TwoProduct(quotient, power);
    const long double remainder = (significand - back.hi) - back.lo;  // exact
    const long double direction = remainder != 0 ? remainder : (sticky ? 1.0L : 0.0L);
    return RoundToOdd(quotient, direction);
}

// significand * 10^exponent for larger exponents, to within a few units in
// the last place of extended precision, as 5^exponent * 2^exponent.
long double ScaleApproximately(long double significand, std::int64_t exponent) {
    long double power = 1.0L;
    long double base = 5.0L;
    for (std::uint64_t k = exponent >= 0 ? exponent : -exponent; k != 0; k >>= 1) {
        if (k & 1) power *= base;
        if (k > 1) base *= base;
    }
    const long double scaled = exponent >= 0 ? significand * power : significand / power;
    return Scale(scaled, static_cast<int>(exponent));
}

EConvertError NotAValidNumber(std::string_view text) {
    return EConvertError("'" + std::string(text) + "' is not a valid floating point value");
}

bool IsDigit(char c) {
    return c >= '0' && c <= '9';
}

}  // namespace

long double ParseNumberUnguarded(std::string_view text, char separator) {
    std::size_t i = 0;
    const std::size_t end = text.size();
    while (i < end && text[i] == ' ') ++i;

    bool negative = false;
    if (i < end && (text[i] == '+' || text[i] == '-')) negative = text[i++] == '-';

    DecimalNumber number;
    std::size_t mantissaChars = 0;
    for (; i < end && IsDigit(text[i]); ++i, ++mantissaChars) number.AppendIntegerDigit(text[i] - '0');
    if (i < end && text[i] == separator) {
        ++i;
        ++mantissaChars;
        for (; i < end && IsDigit(text[i]); ++i) number.AppendFractionDigit(text[i] - '0');
    }
    if (mantissaChars == 0) throw NotAValidNumber(text);

    if (i < end && (text[i] == 'E' || text[i] == 'e')) {
        ++i;
        bool negativeExponent = false;
        if (i < end && (text[i] == '+' || text[i] == '-')) negativeExponent = text[i++] == '-';
        // Digits are taken only while the exponent so far is below 500, so it
        // never exceeds 4999; a longer exponent leaves digits over, which fail.
        int written = 0;
        for (; i < end && IsDigit(text[i]) && written < 500; ++i) written = written * 10 + (text[i] - '0');
        number.exponent += negativeExponent ? -written : written;
    }

    while (i < end && text[i] == ' ') ++i;
    if (i != end) throw NotAValidNumber(text);

    long double magnitude = 0.0L;
    if (number.significand != 0) {
        // The decimal exponent of the leading digit decides the easy extremes:
        // extended reaches about 1.19e4932 and, subnormal, 3.6e-4951.
        const std::int64_t leading = number.exponent + number.keptDigits - 1;
        if (leading > 4932) throw NotAValidNumber(text);
        if (leading >= -4952) {
            const auto significand = static_cast<long double>(number.significand);
            if (number.exponent >= -kMaxExactPower && number.exponent <= kMaxExactPower)
                magnitude = ScaleExactly(significand, number.exponent, number.droppedNonZero);
            else
                magnitude = ScaleApproximately(significand, number.exponent);
            if (std::isinf(magnitude)) throw NotAValidNumber(text);
        }
    }
    long double value = negative ? -magnitude : magnitude;
    Materialize(value);
    return value;
}

}  // namespace detail

long double ParseNumber(std::string_view text, char separator) {
    detail::FloatingPointGuard guard;
    return detail::ParseNumberUnguarded(text, separator);
}

}  // namespace equation
