#include <cfenv>
#include <cmath>
#include <cstdint>

#include "equation/Equation.h"
#include "equation/ExtendedBits.h"
#include "equation/ExtendedMath.h"
#include "equation/FloatingPointGuard.h"
#include "equation/Unguarded.h"

namespace equation {

namespace detail {

namespace {

constexpr long double kMaxIntegerPower = 2147483647.0L;

// base^|n| by repeated squaring, each product rounded to extended. The base is
// squared only while bits of n remain, so no square the result does not need
// can overflow.
long double PowerBySquaring(long double base, std::uint64_t n) {
    long double result = 1.0L;
    for (;;) {
        if (n & 1) result *= base;
        n >>= 1;
        if (n == 0) return result;
        base *= base;
    }
}

long double IntegerPower(long double base, std::int64_t n) {
    const std::uint64_t magnitude = n < 0 ? static_cast<std::uint64_t>(-n) : static_cast<std::uint64_t>(n);
    long double power = PowerBySquaring(base, magnitude);
    Materialize(power);
    if (n >= 0) return power;
    if (std::isinf(power) && std::isfinite(base)) {
        // base^|n| is beyond the range, so its reciprocal is below it: take the
        // power of the reciprocal instead, which underflows towards zero
        // rather than failing on a result that is representable or zero.
        std::feclearexcept(FE_OVERFLOW);
        long double reciprocal = 1.0L / base;
        Materialize(reciprocal);
        return PowerBySquaring(reciprocal, magnitude);
    }
    return 1.0L / power;  // 0^-n divides by zero
}

}  // namespace

long double RaiseToPowerUnguarded(long double base, long double exponent) {
    Materialize(base);
    Materialize(exponent);
    if (exponent == 0) return 1.0L;
    if (base == 0 && exponent > 0) return 0.0L;

    long double result;
    if (std::fabs(exponent) <= kMaxIntegerPower && IsIntegral(exponent)) {
        result = IntegerPower(base, static_cast<std::int64_t>(exponent));
    } else {
        long double logarithm = Ln(base);  // a negative base is invalid, zero divides by zero
        Materialize(logarithm);
        ThrowIfTrapped();
        long double product = exponent * logarithm;
        Materialize(product);
        ThrowIfTrapped();
        result = Exp(product);
    }
    Materialize(result);
    ThrowIfTrapped();
    return result;
}

}  // namespace detail

long double RaiseToPower(long double base, long double exponent) {
    detail::FloatingPointGuard guard;
    return detail::RaiseToPowerUnguarded(base, exponent);
}

}  // namespace equation
