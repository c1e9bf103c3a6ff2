// The floating-point environment of the equation logic (internal).
//
// Every computation runs in x87 extended precision, rounding to nearest, with
// all hardware traps masked: the process is shared with the window toolkit, so
// a trap is never unmasked. The conditions that stop a computation (invalid
// operation, division by zero, overflow) are found by reading the status flags
// right after the operations that can raise them.
#pragma once

#include <cstdint>
#include <limits>

namespace equation::detail {

static_assert(std::numeric_limits<long double>::digits == 64 && std::numeric_limits<long double>::max_exponent == 16384,
              "the equation logic needs long double to be the x87 80-bit extended format");

// Saves the caller's floating-point environment (x87 control word and
// exception flags, MXCSR), sets the one the computation needs and gives the
// caller's back on every exit, normal or by exception: flags, precision,
// rounding and MXCSR are exactly as before.
//
// Not fegetenv/fesetenv: together they cost about half as much as a whole
// Solve in double precision, because fnstenv/fldenv are slow. The registers
// that hold the state are saved and set directly instead, each only when it
// differs from what the computation needs, and the slow fldenv is used only
// when the caller had x87 flags raised.
class FloatingPointGuard {
public:
    FloatingPointGuard() noexcept;
    ~FloatingPointGuard();
    FloatingPointGuard(const FloatingPointGuard&) = delete;
    FloatingPointGuard& operator=(const FloatingPointGuard&) = delete;

private:
    std::uint16_t controlWord_;
    std::uint16_t statusWord_;
    std::uint32_t mxcsr_;
};

// Forces `value` to be computed before this point and read again after it, so
// that the compiler moves no floating-point operation on it across a status
// test (the status flags are invisible to the optimiser).
template <typename T>
inline void Materialize(T& value) {
    asm volatile("" : "+m"(value) : : "memory");
}

// The x87 exception flags raised since the guard began: the bits fetestexcept
// reports for the x87 unit, read without a library call. All arithmetic of
// the computation is x87 arithmetic (including the C library's logl, and the
// special cases of ln, which raise their flags there explicitly), so these
// are the flags that count.
inline std::uint16_t RaisedExceptions() {
    std::uint16_t status;
    asm volatile("fnstsw %0" : "=am"(status) : : "memory");
    return static_cast<std::uint16_t>(status & 0x3F);
}

// Throws EInvalidOp, EZeroDivide or EOverflow for the first of these
// conditions raised since the computation started; the conditions are checked
// in that order.
[[noreturn]] void ThrowTrapped(std::uint16_t status);

inline void ThrowIfTrapped() {
    constexpr std::uint16_t kInvalid = 0x01, kZeroDivide = 0x04, kOverflow = 0x08;
    const std::uint16_t status = RaisedExceptions();
    if (status & (kInvalid | kZeroDivide | kOverflow)) ThrowTrapped(status);
}

}  // namespace equation::detail
