#include <cmath>

#include "equation/ExtendedBits.h"
#include "equation/ExtendedMath.h"
#include "equation/FloatingPointGuard.h"

namespace equation::detail {

namespace {

// ln 2 as three parts; the first two have at most 48 significant bits, so
// that their products with a binary exponent (at most 15 bits) are exact.
constexpr long double kLn2Hi = 0xb.17217f7d1cfp-4L;
constexpr long double kLn2Mid = 0xf.35793c7673p-53L;
constexpr long double kLn2Lo = 0xf.cbdabd03cd0c99dp-106L;

// Below this distance from 1 the logarithm is small enough that the general
// step would lose relative accuracy; 2^-7 keeps both paths well inside.
constexpr long double kNearOne = 0x1p-7L;

}  // namespace

// One Newton step for ln m from the C library's logl, which is within an
// ulp or so: L1 = L0 + (m * e^-L0 - 1) leaves an error of about (L - L0)^2 / 2.
long double Ln(long double y) {
    if (!(y > 0) || std::isinf(y)) {
        // The IEEE results, raising their flags: NaN stays NaN, a negative
        // argument is invalid, 0 divides by zero, infinity stays infinity.
        long double operand = y;
        Materialize(operand);
        if (std::isnan(operand) || operand > 0) return operand + operand;
        if (operand < 0) return (operand - operand) / (operand - operand);
        return -1.0L / std::fabs(operand);  // ln(+0) and ln(-0) are both -inf
    }

    // y = m * 2^exponent with m in [1/sqrt2, sqrt2).
    ExtendedBits bits = BitsOf(y);
    int exponent = -kExponentBias;
    if (bits.signAndExponent == 0) {  // subnormal: normalise exactly first
        bits = BitsOf(y * PowerOfTwo(64));
        exponent -= 64;
    }
    exponent += bits.signAndExponent;
    long double m = FromBits({bits.significand, kExponentBias});  // in [1, 2)
    if (m > 1.41421356237309504880L) {
        m *= 0.5L;
        ++exponent;
    }

    const long double l0 = std::log(m);
    const long double t = m - 1.0L;  // exact
    if (exponent == 0 && std::fabs(t) < kNearOne) {
        if (t == 0) return 0.0L;
        // m * e^-L0 - 1 = t + m * (e^-L0 - 1), both terms accurate relative to L.
        const DoubleExtended q = ExpMinusOneSmall(-l0);
        DoubleExtended mq = TwoProduct(m, q.hi);
        mq.lo += m * q.lo;
        const long double w = (t + mq.hi) + mq.lo;  // t + mq.hi is exact: they nearly cancel
        return l0 + w;
    }

    const ScaledDoubleExtended e = ExpUnrounded(-l0);
    const long double ms = m * PowerOfTwo(e.scale);  // exact: scale is 0 or -1
    DoubleExtended p = TwoProduct(ms, e.value.hi);
    p.lo += ms * e.value.lo;
    const long double w = (p.hi - 1.0L) + p.lo;  // p.hi - 1 is exact: p.hi is near 1
    const DoubleExtended lnM = TwoSum(l0, w);

    // ln y = exponent * ln2 + ln m.
    const long double k = exponent;
    const DoubleExtended sum = TwoSum(k * kLn2Hi, lnM.hi);
    const long double lo = sum.lo + (lnM.lo + k * kLn2Mid + k * kLn2Lo);
    return sum.hi + lo;
}

}  // namespace equation::detail
