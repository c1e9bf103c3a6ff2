#include <string>

#include "equation/Arithmetic.h"
#include "equation/Equation.h"
#include "equation/Unguarded.h"

namespace equation {

void Solve(SolveView& view, char separator) {
    // X entered as the single character "0" becomes 1, with the notice; the
    // notice stays until X is cleared.
    if (view.XText() == "0") {
        view.SetXText("1");
        view.SetNotice(kZeroNotice);
    }

    const std::string xText = view.XText();
    std::string answer;
    {
        // The view is left out of the guarded region: it runs the caller's code.
        detail::ArithmeticGuard guard;
        const double x = detail::StoreAsDouble(detail::ParseNumberUnguarded(xText, separator));
        const double z = detail::EvaluateEquationUnguarded(x);
        answer = detail::FormatNumberUnguarded(detail::Number(z), separator);
    }
    view.SetAnswer(answer);
}

}  // namespace equation
