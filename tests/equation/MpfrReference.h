// An independent model of the answer, computed with MPFR: every extended
// operation as a 64-bit MPFR operation rounded to nearest, in the same order,
// and every value the program stores as double rounded to double. The digits
// come from MPFR and the 15-digit rule is applied here on its own.
#pragma once

#include <string>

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

// base^e with the cube-root exponent e, for base > 0: e^(e * ln base), each
// step rounded to extended.
long double CubeRootPower(long double base);

// The answer text for `value` with 15 significant digits.
std::string Format(long double value, char separator);

// ln x and e^x correctly rounded to extended.
long double Ln(long double x);
long double Exp(long double x);

}  // namespace reference
