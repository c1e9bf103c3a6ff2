#include "equation/FloatingPointGuard.h"

#include <cfenv>

#include "equation/Equation.h"

namespace equation::detail {

namespace {

// x87: all six exceptions masked, 64-bit significand, round to nearest.
constexpr std::uint16_t kComputationControlWord = 0x037F;
// The x87 control word bits that are defined (the rest read back as set on
// some processors and are ignored when loaded).
constexpr std::uint16_t kControlWordBits = 0x1F3F;
// SSE: all exceptions masked, round to nearest, no flush-to-zero or
// denormals-are-zero. The computation does no SSE arithmetic, but the caller's
// unmasked SSE traps or odd modes must not reach the library code it calls.
constexpr std::uint32_t kComputationMxcsr = 0x1F80;
constexpr std::uint32_t kMxcsrModeBits = 0xFFC0;  // all but the six flags
constexpr std::uint16_t kX87ExceptionFlags = 0x3F;
constexpr std::uint16_t kCheckedFlags = 0x01 | 0x04 | 0x08;

bool NeedsControlWord(std::uint16_t word) {
    return (word & kControlWordBits) != (kComputationControlWord & kControlWordBits);
}

bool NeedsMxcsr(std::uint32_t mxcsr) { return (mxcsr & kMxcsrModeBits) != kComputationMxcsr; }

}  // namespace

FloatingPointGuard::FloatingPointGuard() noexcept {
    asm volatile(
        "fnstcw %0\n\t"
        "fnstsw %1\n\t"
        "stmxcsr %2"
        : "=m"(controlWord_), "=m"(statusWord_), "=m"(mxcsr_)
        :
        : "memory");
    // The checks look for invalid operation, division by zero and overflow;
    // only these must start clear (fnclex is slow, and the usual caller has
    // no x87 flags raised at all).
    if (statusWord_ & kCheckedFlags) asm volatile("fnclex" : : : "memory");
    // Loading the control registers is slow; in the usual environment they
    // already hold what the computation needs.
    if (NeedsControlWord(controlWord_)) asm volatile("fldcw %0" : : "m"(kComputationControlWord) : "memory");
    if (NeedsMxcsr(mxcsr_)) {
        // Keep the caller's SSE flags: only the modes change.
        const std::uint32_t mxcsr = kComputationMxcsr | (mxcsr_ & ~kMxcsrModeBits);
        asm volatile("ldmxcsr %0" : : "m"(mxcsr) : "memory");
    }
}

FloatingPointGuard::~FloatingPointGuard() {
    std::uint32_t mxcsr;
    asm volatile("stmxcsr %0" : "=m"(mxcsr) : : "memory");
    if (mxcsr != mxcsr_) asm volatile("ldmxcsr %0" : : "m"(mxcsr_) : "memory");
    if ((statusWord_ & kX87ExceptionFlags) == 0) {
        asm volatile("fnclex" : : : "memory");
        if (NeedsControlWord(controlWord_)) asm volatile("fldcw %0" : : "m"(controlWord_) : "memory");
        return;
    }
    // The caller had x87 flags raised: only fldenv can set them again.
    std::fenv_t env;
    asm volatile("fnstenv %0" : "=m"(env) : : "memory");
    env.__control_word = controlWord_;
    env.__status_word =
        static_cast<unsigned short>((env.__status_word & ~kX87ExceptionFlags) | (statusWord_ & kX87ExceptionFlags));
    asm volatile("fldenv %0" : : "m"(env) : "memory");
}

void ThrowTrapped(std::uint16_t status) {
    if (status & 0x01) throw EInvalidOp();
    if (status & 0x04) throw EZeroDivide();
    throw EOverflow();
}

}  // namespace equation::detail
