// The x87 side of the arithmetic seam (Arithmetic.h), for x86-64 and i386: a
// Number is a long double, the x87's own 80-bit format, computed in its
// registers under FloatingPointGuard, and the conditions are its status
// flags. Everything here is inline or a plain call, so that the steps written
// over the seam compile to the code written for the x87 directly.
#pragma once

#include <cfenv>
#include <cmath>
#include <cstdint>

#include "equation/Equation.h"
#include "equation/ExtendedBits.h"
#include "equation/ExtendedMath.h"
#include "equation/FloatingPointGuard.h"

namespace equation::detail {

using Number = long double;
using ArithmeticGuard = FloatingPointGuard;

inline Number FromExtended(Extended value) { return value; }
inline Extended ToExtended(Number value) { return value; }

inline Number Sqrt(Number value) { return std::sqrt(value); }
inline Number Abs(Number value) { return std::fabs(value); }
inline bool IsInfinite(Number value) { return std::isinf(value); }
inline bool IsFinite(Number value) { return std::isfinite(value); }
// Of an integral value within the range of int64.
inline std::int64_t ToInteger(Number value) { return static_cast<std::int64_t>(value); }
inline void ClearOverflow() { std::feclearexcept(FE_OVERFLOW); }
// Ln, Exp (ExtendedMath.h) and IsIntegral (ExtendedBits.h) are the x87's own.

// The extended value nearest to 1/3: 0xAAAAAAAAAAAAAAAB / 2^65.
constexpr Number CubeRootExponent() { return 0xA.AAAAAAAAAAAAAABp-5L; }
// The x87 side reads and writes the bits of its values.
static_assert(kLongDoubleIsX87Layout);
static_assert(CubeRootExponent() == static_cast<long double>(0xAAAAAAAAAAAAAAABull) / 0x1p65L);

// value rounded to double as a store does; EOverflow beyond the double range.
double StoreAsDouble(Number value);

// ParseNumber's reading (X87Decimal.cpp).
Number ScaleRoundedToOdd(std::uint64_t significand, int power);
Number NearestOfDecimal(const char* decimal);
bool IsHalfwayBetweenDoubles(Number value);
Number RoundToOdd(Number nearest, int direction);

// FormatNumber's digits (X87Digits.cpp), and what a value is by its bits.
Expansion ExpandDigits(Number magnitude);

struct Classified {
    Kind kind;
    bool negative;
    Number magnitude;  // for Finite: the value the x87 reads, made positive
};

inline Classified Classify(Number value) {
    const Decoded decoded = Decode(value);
    const Kind kind = decoded.kind == EncodedKind::Zero       ? Kind::Zero
                      : decoded.kind == EncodedKind::Finite   ? Kind::Finite
                      : decoded.kind == EncodedKind::Infinity ? Kind::Infinity
                                                              : Kind::NotANumber;
    return {kind, decoded.negative, decoded.magnitude};
}

}  // namespace equation::detail
