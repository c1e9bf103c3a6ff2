#include "equation/FloatingPointGuard.h"

#include "equation/Equation.h"

namespace equation::detail {

namespace {
// x87: all six exceptions masked, 64-bit significand, round to nearest.
constexpr std::uint16_t kComputationControlWord = 0x037F;
// SSE: all exceptions masked, round to nearest, no flush-to-zero, flags clear.
constexpr std::uint32_t kComputationMxcsr = 0x1F80;
}  // namespace

FloatingPointGuard::FloatingPointGuard() noexcept {
    std::fegetenv(&saved_);
    asm volatile(
        "fnclex\n\t"
        "fldcw %0\n\t"
        "ldmxcsr %1"
        :
        : "m"(kComputationControlWord), "m"(kComputationMxcsr)
        : "memory");
}

FloatingPointGuard::~FloatingPointGuard() {
    std::fesetenv(&saved_);
}

void ThrowIfTrapped() {
    const int raised = std::fetestexcept(FE_INVALID | FE_DIVBYZERO | FE_OVERFLOW);
    if (raised == 0) return;
    if (raised & FE_INVALID) throw EInvalidOp();
    if (raised & FE_DIVBYZERO) throw EZeroDivide();
    throw EOverflow();
}

}  // namespace equation::detail
