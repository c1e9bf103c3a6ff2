// ParseNumber's reading on the x87 (Arithmetic.h): a short decimal number
// scaled in extended arithmetic and rounded to odd, any other read by the C
// library's strtold, and the two bit tests the double rounding needs.
#include <cerrno>
#include <cstdint>
#include <cstdlib>

#include "equation/Arithmetic.h"
#include "equation/CLocale.h"
#include "equation/DoubleExtended.h"

namespace equation::detail {

namespace {

constexpr int kMaxExactPower = 27;  // 5^27 < 2^64

// 10^k for k <= 27, all exact in a 64-bit significand.
constexpr auto kExactPowersOfTen = [] {
    struct Table {
        long double value[kMaxExactPower + 1];
    } table{};
    long double p = 1.0L;
    for (int k = 0; k <= kMaxExactPower; ++k, p *= 10.0L) table.value[k] = p;
    return table;
}();

}  // namespace

// Round to odd: the exact value when representable, else whichever of its two
// extended neighbours has an odd significand. `nearest` (positive, normal) is
// the round-to-nearest result and `direction` the sign of (exact - nearest).
long double RoundToOdd(long double nearest, int direction) {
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

// significand * 10^power, |power| <= 27, rounded to odd: one product or
// quotient whose error is known exactly.
long double ScaleRoundedToOdd(std::uint64_t significand, int power) {
    if (significand == 0) return 0.0L;
    const auto value = static_cast<long double>(significand);
    const long double scale = kExactPowersOfTen.value[power >= 0 ? power : -power];
    if (power >= 0) {
        const DoubleExtended product = TwoProduct(value, scale);
        return RoundToOdd(product.hi, product.lo > 0 ? 1 : product.lo < 0 ? -1 : 0);
    }
    const long double quotient = value / scale;
    const DoubleExtended back = TwoProduct(quotient, scale);
    const long double remainder = (value - back.hi) - back.lo;  // exact
    return RoundToOdd(quotient, remainder > 0 ? 1 : remainder < 0 ? -1 : 0);
}

// The C library reads decimal numbers exactly: strtold_l gives the nearest
// extended value, infinite beyond the range.
long double NearestOfDecimal(const char* decimal) {
    // The caller's errno stays: a value out of range is reported otherwise.
    const int savedErrno = errno;
    const long double value = strtold_l(decimal, nullptr, CLocale());
    errno = savedErrno;
    return value;
}

// Whether `value` (positive) lies exactly halfway between two neighbouring
// doubles, normal or subnormal: its significand ends in a one bit at half the
// double spacing of its binade followed by zeros only.
bool IsHalfwayBetweenDoubles(long double value) {
    const ExtendedBits bits = BitsOf(value);
    const int exponent = (bits.signAndExponent & 0x7FFF) - kExponentBias;
    if (exponent > 1023 || exponent < -1075) return false;  // beyond double, or below half its least value
    const int doubleUlp = exponent - 52 > -1074 ? exponent - 52 : -1074;
    const int halfBit = doubleUlp - 1 - (exponent - 63);  // 10 for normal doubles, up to 63 below them
    const std::uint64_t low = bits.significand & (~0ull >> (63 - halfBit));
    return low == 1ull << halfBit;
}

}  // namespace equation::detail
