// The floating-point environment of the equation logic (internal).
//
// Every computation runs in x87 extended precision, rounding to nearest, with
// all hardware traps masked: the process is shared with the window toolkit, so
// a trap is never unmasked. The conditions that stop a computation (invalid
// operation, division by zero, overflow) are found by reading the status flags
// right after the operations that can raise them.
#pragma once

#include <cfenv>
#include <cstdint>
#include <limits>

namespace equation::detail {

static_assert(std::numeric_limits<long double>::digits == 64 &&
                  std::numeric_limits<long double>::max_exponent == 16384,
              "the equation logic needs long double to be the x87 80-bit extended format");

// Saves the caller's whole floating-point environment, sets the one the
// computation needs and gives the caller's back on every exit, normal or by
// exception: flags, precision, rounding and MXCSR are exactly as before.
class FloatingPointGuard {
public:
    FloatingPointGuard() noexcept;
    ~FloatingPointGuard();
    FloatingPointGuard(const FloatingPointGuard&) = delete;
    FloatingPointGuard& operator=(const FloatingPointGuard&) = delete;

private:
    std::fenv_t saved_;
};

// Forces `value` to be computed before this point and read again after it, so
// that the compiler moves no floating-point operation on it across a status
// test (the status flags are invisible to the optimiser).
template <typename T>
inline void Materialize(T& value) {
    asm volatile("" : "+m"(value) : : "memory");
}

// Throws EInvalidOp, EZeroDivide or EOverflow for the first of these
// conditions raised since the computation started; the conditions are checked
// in that order. Returns when none was raised.
void ThrowIfTrapped();

}  // namespace equation::detail
