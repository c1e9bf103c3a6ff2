// An independent model of the answer, computed with MPFR: every extended
// operation as a 64-bit MPFR operation rounded to nearest, in the same order,
// and every value the program stores as double rounded to double. The digits
// come from MPFR and the 15-digit rule is applied here on its own.
#pragma once

#include <string>

#include "equation/Equation.h"  // EQUATION_HAS_EXTENDED

namespace reference {

// A value or the name of the failure that stops the computation
// ("EInvalidOp", "EZeroDivide", "EOverflow").
struct Result {
    double value = 0;
    std::string failure;
};

// The cube root of 0.5 (x - 0.5)^2 / sqrt((x - x/2)(x + x/2) x^3) as the
// program evaluates it.
Result Evaluate(double x);

// The text for `value` with 15 significant digits: Solve's answer for a
// double, FormatNumber's text for an extended value.
std::string Format(long double value, char separator);

// A decimal number read by MPFR straight from its digits, never through a
// binary power of ten.
struct DecimalReading {
#if EQUATION_HAS_EXTENDED
    // Correctly rounded to each format, subnormal below its normal range and
    // infinite above its range.
    long double extended = 0;
    int direction = 0;  // the sign of (exact - extended); 0 when exact
#endif
    double asDouble = 0;
};

// `decimal` is "[-]digits.digits" with an optional "e[-]digits"; both digit
// runs of the mantissa non-empty.
DecimalReading ReadDecimal(const std::string& decimal);

// What follows gives or takes extended values as long double, which only
// where long double holds them is sound (Equation.h).
#if EQUATION_HAS_EXTENDED
// base^e with the cube-root exponent e, for base > 0: e^(e * ln base), each
// step rounded to extended.
long double CubeRootPower(long double base);

// ln x and e^x correctly rounded to extended.
long double Ln(long double x);
long double Exp(long double x);

// The extremes of the extended format, as long double (the x87 format, or
// binary128, which holds them exactly).
inline constexpr long double kExtendedMax = 0xf.fffffffffffffffp+16380L;
inline constexpr long double kExtendedMinNormal = 0x1p-16382L;
inline constexpr long double kExtendedDenormMin = 0x1p-16445L;

// `value` rounded to the nearest extended value (itself where long double is
// the x87 format), subnormal below the normal range, infinite above.
long double ToExtended(long double value);

// The extended neighbour of a finite extended `value` towards +infinity
// (direction > 0) or -infinity: std::nextafter where long double is the x87
// format.
long double NextExtended(long double value, int direction);

// Whether `value` is one of the two extended neighbours of the exact number
// (the number itself when it is an extended value): within one unit in the
// last place.
bool IsFaithful(long double value, const DecimalReading& exact);
#endif  // EQUATION_HAS_EXTENDED

}  // namespace reference
