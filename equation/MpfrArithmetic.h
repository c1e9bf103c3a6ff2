// The MPFR side of the arithmetic seam (Arithmetic.h), for every architecture
// without the x87: a Number is an MPFR number of 64 bits, and inside an
// ArithmeticGuard every operation is rounded to nearest even within the
// extended format's exponent range, its denormals made by mpfr_subnormalize.
// The three conditions are MPFR's flags: NaN (invalid operation), division
// by zero, overflow. Exact by construction: MPFR rounds each operation, its
// square root, logarithm and exponential included, correctly.
#pragma once

#include <mpfr.h>

#include <cfenv>
#include <cstdint>

#include "equation/Equation.h"

namespace equation::detail {

// One extended value. Its significand lives inside the object (MPFR's custom
// interface), so that a temporary costs no allocation.
class Number {
public:
    Number() noexcept { Init(); }
    explicit Number(double value) noexcept;  // exact
    Number(const Number& other) noexcept {
        Init();
        Copy(v_, other.v_);
    }
    Number& operator=(const Number& other) noexcept {
        Copy(v_, other.v_);
        return *this;
    }
    mpfr_ptr get() noexcept { return v_; }
    mpfr_srcptr get() const noexcept { return v_; }

    static constexpr mpfr_prec_t kPrecision = 64;

private:
    // The same precision: exact. A copy of a NaN raises nothing (mpfr_set
    // would raise MPFR's NaN flag, which here means invalid operation).
    static void Copy(mpfr_ptr to, mpfr_srcptr from) noexcept {
        const mpfr_flags_t flags = mpfr_flags_save();
        mpfr_set(to, from, MPFR_RNDN);
        mpfr_flags_restore(flags, MPFR_FLAGS_NAN);
    }
    void Init() noexcept {
        mpfr_custom_init(limbs_, kPrecision);
        mpfr_custom_init_set(v_, MPFR_ZERO_KIND, 0, kPrecision, limbs_);
    }

    mp_limb_t limbs_[(kPrecision + GMP_NUMB_BITS - 1) / GMP_NUMB_BITS];
    mpfr_t v_;
};

Number operator+(const Number& a, const Number& b);
Number operator-(const Number& a, const Number& b);
Number operator*(const Number& a, const Number& b);
Number operator/(const Number& a, const Number& b);
Number operator+(const Number& a, double b);
Number operator-(const Number& a, double b);
Number operator*(const Number& a, double b);
Number operator/(const Number& a, double b);
Number operator/(double a, const Number& b);
Number operator-(const Number& a);
inline Number& operator*=(Number& a, const Number& b) { return a = a * b; }

// Comparisons as IEEE 754 has them, and as the x87 side compiles them: a NaN
// is unordered, equal to nothing; < and > with a NaN raise invalid operation.
bool operator==(const Number& a, double b);
bool operator<(const Number& a, double b);
bool operator>(const Number& a, double b);
inline bool operator<=(const Number& a, double b) { return a < b || a == b; }
inline bool operator<(double a, const Number& b) { return b > a; }
inline bool operator>(double a, const Number& b) { return b < a; }

// The environment of one computation: the extended format's exponent range
// and no MPFR flag raised; the C library's floating-point environment at its
// default (round to nearest, nothing trapped), for the double conversions
// around MPFR and strtod. The caller's range, flags and environment come back
// on every exit.
class ArithmeticGuard {
public:
    ArithmeticGuard() noexcept;
    ~ArithmeticGuard();
    ArithmeticGuard(const ArithmeticGuard&) = delete;
    ArithmeticGuard& operator=(const ArithmeticGuard&) = delete;

private:
    std::fenv_t environment_;
    mpfr_exp_t emin_;
    mpfr_exp_t emax_;
    mpfr_flags_t flags_;
};

// Nothing to hold back: every operation is a call the compiler does not move.
template <typename T>
inline void Materialize(T&) {}

[[noreturn]] void ThrowTrapped();
inline void ThrowIfTrapped() {
    if (mpfr_nanflag_p() || mpfr_divby0_p() || mpfr_overflow_p()) ThrowTrapped();
}
inline void ClearOverflow() { mpfr_clear_overflow(); }

#if EQUATION_HAS_EXTENDED
// For the public functions that give and take long double (Equation.h).
Number FromExtended(Extended value);
Extended ToExtended(const Number& value);
#endif
double StoreAsDouble(const Number& value);

Number Sqrt(const Number& value);
Number Ln(const Number& value);
Number Exp(const Number& value);
Number Abs(const Number& value);
inline bool IsIntegral(const Number& value) { return mpfr_integer_p(value.get()) != 0; }
inline bool IsInfinite(const Number& value) { return mpfr_inf_p(value.get()) != 0; }
inline bool IsFinite(const Number& value) { return mpfr_number_p(value.get()) != 0; }
// Of an integral value of magnitude at most 2^31 - 1, which a long holds.
inline std::int64_t ToInteger(const Number& value) { return mpfr_get_si(value.get(), MPFR_RNDZ); }
// The extended value nearest to 1/3: 0xAAAAAAAAAAAAAAAB / 2^65.
const Number& CubeRootExponent();

Number ScaleRoundedToOdd(std::uint64_t significand, int power);
Number NearestOfDecimal(const char* decimal);
bool IsHalfwayBetweenDoubles(const Number& value);
Number RoundToOdd(const Number& nearest, int direction);

Expansion ExpandDigits(const Number& magnitude);

struct Classified {
    Kind kind;
    bool negative;
    Number magnitude;  // for Finite
};
Classified Classify(const Number& value);

}  // namespace equation::detail
