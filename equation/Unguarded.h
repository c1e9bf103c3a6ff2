// The computations behind the public functions, without the floating-point
// guard of their own (internal): Solve runs them one after another inside a
// single FloatingPointGuard. Each must be called inside one.
#pragma once

#include <string>
#include <string_view>

namespace equation::detail {

long double ParseNumberUnguarded(std::string_view text, char separator);
std::string FormatNumberUnguarded(long double value, char separator);
long double RaiseToPowerUnguarded(long double base, long double exponent);
double EvaluateEquationUnguarded(double x);

// value rounded to double as a store does; EOverflow beyond the double range.
double StoreAsDouble(long double value);

}  // namespace equation::detail
