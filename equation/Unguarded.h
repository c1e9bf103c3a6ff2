// The computations behind the public functions, without the floating-point
// guard of their own (internal): Solve runs them one after another inside a
// single ArithmeticGuard. Each must be called inside one.
#pragma once

#include <string>
#include <string_view>

#include "equation/Arithmetic.h"

namespace equation::detail {

Number ParseNumberUnguarded(std::string_view text, char separator);
std::string FormatNumberUnguarded(const Number& value, char separator);
Number RaiseToPowerUnguarded(Number base, Number exponent);
double EvaluateEquationUnguarded(double x);

}  // namespace equation::detail
