#include <cstdint>

#include "equation/Arithmetic.h"
#include "equation/Equation.h"
#include "equation/Unguarded.h"

namespace equation {

namespace detail {

namespace {

constexpr double kMaxIntegerPower = 2147483647.0;

// base^|n| by repeated squaring, each product rounded to extended. The base is
// squared only while bits of n remain, so no square the result does not need
// can overflow.
Number PowerBySquaring(Number base, std::uint64_t n) {
    Number result(1.0);
    for (;;) {
        if (n & 1) result *= base;
        n >>= 1;
        if (n == 0) return result;
        base *= base;
    }
}

Number IntegerPower(const Number& base, std::int64_t n) {
    const std::uint64_t magnitude = n < 0 ? static_cast<std::uint64_t>(-n) : static_cast<std::uint64_t>(n);
    Number power = PowerBySquaring(base, magnitude);
    Materialize(power);
    if (n >= 0) return power;
    if (IsInfinite(power) && IsFinite(base)) {
        // base^|n| is beyond the range, so its reciprocal is below it: take the
        // power of the reciprocal instead, which underflows towards zero
        // rather than failing on a result that is representable or zero.
        ClearOverflow();
        Number reciprocal = 1.0 / base;
        Materialize(reciprocal);
        return PowerBySquaring(reciprocal, magnitude);
    }
    return 1.0 / power;  // 0^-n divides by zero
}

}  // namespace

Number RaiseToPowerUnguarded(Number base, Number exponent) {
    Materialize(base);
    Materialize(exponent);
    if (exponent == 0) return Number(1.0);
    if (base == 0 && exponent > 0) return Number(0.0);

    Number result;
    if (Abs(exponent) <= kMaxIntegerPower && IsIntegral(exponent)) {
        result = IntegerPower(base, ToInteger(exponent));
    } else {
        Number logarithm = Ln(base);  // a negative base is invalid, zero divides by zero
        Materialize(logarithm);
        ThrowIfTrapped();
        Number product = exponent * logarithm;
        Materialize(product);
        ThrowIfTrapped();
        result = Exp(product);
    }
    Materialize(result);
    ThrowIfTrapped();
    return result;
}

}  // namespace detail

#if EQUATION_HAS_EXTENDED
Extended RaiseToPower(Extended base, Extended exponent) {
    detail::ArithmeticGuard guard;
    return detail::ToExtended(detail::RaiseToPowerUnguarded(detail::FromExtended(base),
                                                            detail::FromExtended(exponent)));
}
#endif

}  // namespace equation
