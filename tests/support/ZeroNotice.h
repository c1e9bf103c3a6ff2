// The zero notice as the window's tests compare it: the equation logic's
// UTF-8 text as a QString.
#pragma once

#include <QString>

#include "equation/Equation.h"

namespace test_support {

inline QString ZeroNotice() {
    return QString::fromUtf8(equation::kZeroNotice.data(), qsizetype(equation::kZeroNotice.size()));
}

}  // namespace test_support
