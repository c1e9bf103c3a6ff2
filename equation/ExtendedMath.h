// Exponential and natural logarithm rounded to extended precision (internal).
//
// Both are evaluated in double-extended arithmetic, about 100 correct bits,
// and rounded once, so the result is the correctly rounded extended value
// except in cases far rarer than any input the program sees. The C library's
// logl and expl are good to about one unit in the last place, which is not
// enough: the answer's last digit depends on that last bit.
//
// Call inside a FloatingPointGuard. Special operands follow IEEE 754 and raise
// its status flags (ln of a negative number: invalid; ln 0: division by zero;
// exp beyond the range: overflow); the callers turn those into failures.
#pragma once

#include "equation/DoubleExtended.h"

namespace equation::detail {

long double Exp(long double x);
long double Ln(long double x);

// e^x as value * 2^scale, unrounded, for finite |x| <= 11400; value lies in
// [1/2, 2) and is good to about 2^-105 relative.
struct ScaledDoubleExtended {
    DoubleExtended value;
    int scale;
};
ScaledDoubleExtended ExpUnrounded(long double x);

// e^x - 1 for |x| <= 2^-6, good to about 2^-105 relative to the result.
DoubleExtended ExpMinusOneSmall(long double x);

}  // namespace equation::detail
