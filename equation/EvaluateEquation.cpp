#include <cmath>

#include "equation/Equation.h"
#include "equation/FloatingPointGuard.h"
#include "equation/Unguarded.h"

namespace equation {

namespace detail {

namespace {

// The cube-root exponent: the extended value nearest to 1/3.
constexpr long double kCubeRootExponent = 0xA.AAAAAAAAAAAAAABp-5L;
static_assert(kCubeRootExponent == static_cast<long double>(0xAAAAAAAAAAAAAAABull) / 0x1p65L);

}  // namespace

// Each line is one extended operation in the order that fixes the answer's
// last bits; a condition is checked right after the step that can raise it.
double EvaluateEquationUnguarded(double x) {
    long double xe = x;
    Materialize(xe);

    const long double a = xe - xe / 2;
    const long double b = xe / 2 + xe;
    const long double r = a * b;
    const long double c = (xe * xe) * xe;
    const long double s = r * c;
    long double d = std::sqrt(s);  // s < 0 for any negative x: invalid
    Materialize(d);
    ThrowIfTrapped();

    long double u = xe - 0.5L;
    long double v = (xe - 0.5L) * 0.5L;
    Materialize(u);  // (x - 0.5) really is computed twice, as it is written
    Materialize(v);
    const long double n = u * v;
    long double quotient = n / d;  // d = 0 for x = 0: division by zero
    Materialize(quotient);
    ThrowIfTrapped();
    const double y = StoreAsDouble(quotient);

    return StoreAsDouble(RaiseToPowerUnguarded(y, kCubeRootExponent));
}

}  // namespace detail

double EvaluateEquation(double x) {
    detail::FloatingPointGuard guard;
    return detail::EvaluateEquationUnguarded(x);
}

}  // namespace equation
