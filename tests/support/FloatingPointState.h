// The floating-point environment as fegetenv returns it, reduced to the
// bytes that are state: a caller that gets back a different value of any of
// them computes differently (precision, rounding, masks, flags, FTZ/DAZ) or
// sees a stack that is not empty.
//
// Left out are the parts of the x87 block that describe the last x87
// instruction executed (its address, opcode and operand address), which
// every floating-point instruction rewrites, and the condition codes C0-C3 of
// the status word, which are the result of the last comparison.
// Standard C++ and glibc's <fenv.h> only: the fuzz targets use it too. On
// x86-64 and i386 the x87 and SSE state; on arm64 the FPCR and FPSR; on
// armhf the FPSCR; elsewhere fenv_t whole.
#pragma once

#include <array>
#include <cfenv>
#include <cstdint>
#include <cstdio>
#include <cstring>
#include <ostream>
#include <string>

namespace test_support {

#if defined(__x86_64__) || defined(__i386__)
struct FloatingPointState {
    std::uint16_t controlWord;  // x87: masks, precision, rounding (every bit)
    std::uint16_t statusWord;   // x87: flags, stack fault, error summary, stack top
    std::uint16_t tagWord;      // x87: which registers hold values (all empty between calls)
    std::uint32_t mxcsr;        // SSE: flags, masks, rounding, FTZ, DAZ (every bit)

    bool operator==(const FloatingPointState&) const = default;

    static FloatingPointState Current() {
        std::fenv_t env;
        std::fegetenv(&env);
        constexpr std::uint16_t kConditionCodes = 0x4700;  // C3, C2, C1, C0
        return {env.__control_word, static_cast<std::uint16_t>(env.__status_word & ~kConditionCodes), env.__tags,
                env.__mxcsr};
    }

    // Only what decides how the next computation goes and what it reports:
    // both control words and the x87 exception flags, without the x87
    // stack's bookkeeping (tag word, stack top, stack fault, error summary).
    FloatingPointState ControlsAndFlags() const {
        return {controlWord, static_cast<std::uint16_t>(statusWord & FE_ALL_EXCEPT), 0, mxcsr};
    }

    std::string Describe() const {
        char text[80];
        std::snprintf(text, sizeof text, "x87 control %04x status %04x tags %04x, MXCSR %08x", controlWord, statusWord,
                      tagWord, mxcsr);
        return text;
    }

    friend std::ostream& operator<<(std::ostream& out, const FloatingPointState& state) {
        return out << state.Describe();
    }
};
#elif defined(__aarch64__)
struct FloatingPointState {
    std::uint32_t fpcr;  // rounding, traps, flush to zero (every bit)
    std::uint32_t fpsr;  // the cumulative exception flags

    bool operator==(const FloatingPointState&) const = default;

    static FloatingPointState Current() {
        std::fenv_t env;
        std::fegetenv(&env);
        return {env.__fpcr, env.__fpsr};
    }

    // Both are what decides the next computation and what it reports.
    FloatingPointState ControlsAndFlags() const { return *this; }

    std::string Describe() const {
        char text[48];
        std::snprintf(text, sizeof text, "FPCR %08x FPSR %08x", fpcr, fpsr);
        return text;
    }

    friend std::ostream& operator<<(std::ostream& out, const FloatingPointState& state) {
        return out << state.Describe();
    }
};
#elif defined(__arm__) && defined(__ARM_PCS_VFP)
struct FloatingPointState {
    // Rounding, traps, flush to zero and the cumulative exception flags,
    // without the condition flags N, Z, C and V, the result of the last
    // comparison.
    std::uint32_t fpscr;

    bool operator==(const FloatingPointState&) const = default;

    static FloatingPointState Current() {
        std::fenv_t env;
        std::fegetenv(&env);
        constexpr std::uint32_t kConditionFlags = 0xF0000000;
        return {env.__cw & ~kConditionFlags};
    }

    // All of it decides the next computation and what it reports.
    FloatingPointState ControlsAndFlags() const { return *this; }

    std::string Describe() const {
        char text[24];
        std::snprintf(text, sizeof text, "FPSCR %08x", fpscr);
        return text;
    }

    friend std::ostream& operator<<(std::ostream& out, const FloatingPointState& state) {
        return out << state.Describe();
    }
};
#else
// Elsewhere (riscv64, s390x, ppc64el, the mips) fenv_t holds the
// floating-point control and status register, which is all state: compared
// whole.
struct FloatingPointState {
    std::array<unsigned char, sizeof(std::fenv_t)> bytes;

    bool operator==(const FloatingPointState&) const = default;

    static FloatingPointState Current() {
        std::fenv_t env;
        std::fegetenv(&env);
        FloatingPointState state;
        std::memcpy(state.bytes.data(), &env, sizeof env);
        return state;
    }

    FloatingPointState ControlsAndFlags() const { return *this; }

    std::string Describe() const {
        std::string text = "fenv_t";
        char byte[4];
        for (const unsigned char b : bytes) {
            std::snprintf(byte, sizeof byte, " %02x", b);
            text += byte;
        }
        return text;
    }

    friend std::ostream& operator<<(std::ostream& out, const FloatingPointState& state) {
        return out << state.Describe();
    }
};
#endif

}  // namespace test_support
