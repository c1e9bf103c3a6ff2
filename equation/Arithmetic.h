// The arithmetic the equation is computed in (internal): the one seam between
// the steps of the equation, RaiseToPower, ParseNumber and FormatNumber,
// which are written once over it, and the two ways of computing exactly the
// same thing.
//
// - The x87 (X87Arithmetic.h), where the processor has it (x86-64, i386):
//   its 80-bit registers are the extended format, its status word holds the
//   conditions. The fastest, and the arithmetic the program was made with.
// - MPFR (MpfrArithmetic.h) everywhere else, and on x86-64 beside the x87
//   for the tests: 64-bit numbers in the format's exponent range with its
//   denormals, rounded to nearest even, its flags for the conditions.
//
// Each implementation gives, in namespace equation::detail:
// - `Number`, an extended value with + - * / (also with a double operand on
//   either side), unary -, *=, and comparisons with a Number or a double,
//   each operation rounded once to the extended format;
// - `ArithmeticGuard`, the environment of one computation: made before it,
//   it starts with no condition raised; gone, the caller's is back;
// - `Materialize`, `ThrowIfTrapped` (EInvalidOp, EZeroDivide, EOverflow, in
//   that order, for the conditions raised since the guard began) and
//   `ClearOverflow`;
// - the conversion from double (exact), those from and to Extended where
//   long double holds the format (EQUATION_HAS_EXTENDED), and
//   `StoreAsDouble`, which raises overflow beyond the double range;
// - `Sqrt`, `Ln` and `Exp`, correctly rounded; `Abs`, `IsIntegral`,
//   `IsInfinite`, `IsFinite`, `ToInteger`, `CubeRootExponent`;
// - for ParseNumber: `ScaleRoundedToOdd`, `NearestOfDecimal`,
//   `IsHalfwayBetweenDoubles`, `RoundToOdd`;
// - for FormatNumber: `Classify` and `ExpandDigits`.
#pragma once

#include <cstdint>

namespace equation::detail {

// 18 significant decimal digits of a positive finite value, correctly rounded
// (ties to even), and the decimal exponent of the first: value ~
// d1.d2...d18 * 10^exponent.
struct Expansion {
    char digits[18];
    int exponent;
};

// What a value is, for FormatNumber.
enum class Kind { Zero, Finite, Infinity, NotANumber };

}  // namespace equation::detail

#if defined(EQUATION_ARITHMETIC_MPFR)
#include "equation/MpfrArithmetic.h"
#else
#include "equation/X87Arithmetic.h"
#endif
