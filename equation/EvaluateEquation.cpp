#include "equation/Arithmetic.h"
#include "equation/Equation.h"
#include "equation/Unguarded.h"

namespace equation {

namespace detail {

// Each line is one extended operation in the order that fixes the answer's
// last bits; a condition is checked right after the step that can raise it.
double EvaluateEquationUnguarded(double x) {
    Number xe(x);
    Materialize(xe);

    const Number a = xe - xe / 2;
    const Number b = xe / 2 + xe;
    const Number r = a * b;
    const Number c = (xe * xe) * xe;
    const Number s = r * c;
    Number d = Sqrt(s);  // s < 0 for any negative x: invalid
    Materialize(d);
    ThrowIfTrapped();

    Number u = xe - 0.5;
    Number v = (xe - 0.5) * 0.5;
    Materialize(u);  // (x - 0.5) really is computed twice, as it is written
    Materialize(v);
    const Number n = u * v;
    Number quotient = n / d;  // d = 0 for x = 0: division by zero
    Materialize(quotient);
    ThrowIfTrapped();
    const double y = StoreAsDouble(quotient);

    return StoreAsDouble(RaiseToPowerUnguarded(Number(y), CubeRootExponent()));
}

}  // namespace detail

double EvaluateEquation(double x) {
    detail::ArithmeticGuard guard;
    return detail::EvaluateEquationUnguarded(x);
}

}  // namespace equation
