#include <cmath>
#include <limits>

#include "equation/Arithmetic.h"
#if EQUATION_HAS_EXTENDED
#include "equation/ExtendedBits.h"
#endif

namespace equation::detail {

namespace {

// The extended format in MPFR's terms, whose exponents count one higher (a
// value lies in [2^(e-1), 2^e)): the least denormal 2^-16445 has MPFR
// exponent -16444, and every value stays below 2^16384.
constexpr mpfr_exp_t kMpfrMinExponent = -16444;
constexpr mpfr_exp_t kMpfrMaxExponent = 16384;

// The result of one MPFR operation, already rounded to 64 bits within the
// range, rounded once more into a denormal where it lies below the normal
// range: mpfr_subnormalize knows from `ternary` which way the first rounding
// went, so that the two make one correct rounding, as the hardware's.
void Round(mpfr_ptr result, int ternary) { mpfr_subnormalize(result, ternary, MPFR_RNDN); }

// A NaN operand gives a NaN without raising invalid, as on the x87 (for a
// quiet NaN); MPFR itself would raise its NaN flag.
Number NotANumber() {
    Number nan;
    const mpfr_flags_t flags = mpfr_flags_save();
    mpfr_set_nan(nan.get());
    mpfr_flags_restore(flags, MPFR_FLAGS_NAN);
    return nan;
}

using Binary = int (*)(mpfr_ptr, mpfr_srcptr, mpfr_srcptr, mpfr_rnd_t);
using Unary = int (*)(mpfr_ptr, mpfr_srcptr, mpfr_rnd_t);

Number Apply(Binary operation, const Number& a, const Number& b) {
    if (mpfr_nan_p(a.get()) || mpfr_nan_p(b.get())) return NotANumber();
    Number result;
    Round(result.get(), operation(result.get(), a.get(), b.get(), MPFR_RNDN));
    return result;
}

Number Apply(Unary operation, const Number& a) {
    if (mpfr_nan_p(a.get())) return NotANumber();
    Number result;
    Round(result.get(), operation(result.get(), a.get(), MPFR_RNDN));
    return result;
}

int Negate(mpfr_ptr r, mpfr_srcptr a, mpfr_rnd_t rounding) { return mpfr_neg(r, a, rounding); }
int Absolute(mpfr_ptr r, mpfr_srcptr a, mpfr_rnd_t rounding) { return mpfr_abs(r, a, rounding); }

}  // namespace

Number::Number(double value) noexcept : Number() {
    const mpfr_flags_t flags = mpfr_flags_save();
    mpfr_set_d(v_, value, MPFR_RNDN);
    mpfr_flags_restore(flags, MPFR_FLAGS_NAN);  // a NaN, like any double, is taken as it is
}

Number operator+(const Number& a, const Number& b) { return Apply(mpfr_add, a, b); }
Number operator-(const Number& a, const Number& b) { return Apply(mpfr_sub, a, b); }
Number operator*(const Number& a, const Number& b) { return Apply(mpfr_mul, a, b); }
Number operator/(const Number& a, const Number& b) { return Apply(mpfr_div, a, b); }
Number operator+(const Number& a, double b) { return a + Number(b); }
Number operator-(const Number& a, double b) { return a - Number(b); }
Number operator*(const Number& a, double b) { return a * Number(b); }
Number operator/(const Number& a, double b) { return a / Number(b); }
Number operator/(double a, const Number& b) { return Number(a) / b; }
Number operator-(const Number& a) { return Apply(Negate, a); }

bool operator==(const Number& a, double b) { return mpfr_equal_p(a.get(), Number(b).get()) != 0; }
bool operator<(const Number& a, double b) {
    if (mpfr_nan_p(a.get()) || std::isnan(b)) mpfr_set_nanflag();
    return mpfr_less_p(a.get(), Number(b).get()) != 0;
}
bool operator>(const Number& a, double b) {
    if (mpfr_nan_p(a.get()) || std::isnan(b)) mpfr_set_nanflag();
    return mpfr_greater_p(a.get(), Number(b).get()) != 0;
}

ArithmeticGuard::ArithmeticGuard() noexcept
    : emin_(mpfr_get_emin()), emax_(mpfr_get_emax()), flags_(mpfr_flags_save()) {
    std::fegetenv(&environment_);
    std::fesetenv(FE_DFL_ENV);
    mpfr_set_emin(kMpfrMinExponent);
    mpfr_set_emax(kMpfrMaxExponent);
    mpfr_clear_flags();
}

ArithmeticGuard::~ArithmeticGuard() {
    mpfr_set_emin(emin_);
    mpfr_set_emax(emax_);
    mpfr_flags_restore(flags_, MPFR_FLAGS_ALL);
    std::fesetenv(&environment_);
}

void ThrowTrapped() {
    if (mpfr_nanflag_p()) throw EInvalidOp();
    if (mpfr_divby0_p()) throw EZeroDivide();
    throw EOverflow();
}

#if EQUATION_HAS_EXTENDED
Number FromExtended(Extended value) {
    Number result;
    if constexpr (kLongDoubleIsX87Layout) {
        // The x87 format, whose encodings the x87 refuses are NaNs here as
        // they are there, and a pseudo-denormal the value the x87 reads.
        const Decoded decoded = Decode(value);
        switch (decoded.kind) {
            case EncodedKind::NotANumber:
                return NotANumber();
            case EncodedKind::Infinity:
                mpfr_set_inf(result.get(), decoded.negative ? -1 : 1);
                return result;
            case EncodedKind::Zero:
                mpfr_set_zero(result.get(), decoded.negative ? -1 : 1);
                return result;
            case EncodedKind::Finite:
                mpfr_set_ld(result.get(), decoded.magnitude, MPFR_RNDN);  // exact
                if (decoded.negative) mpfr_neg(result.get(), result.get(), MPFR_RNDN);
                return result;
        }
    }
    // IEEE binary128, or the format in another layout than the x87's (m68k):
    // read by value, rounded to the nearest extended value.
    if (std::isnan(value)) return NotANumber();
    Round(result.get(), mpfr_set_ld(result.get(), value, MPFR_RNDN));
    return result;
}

// Exact. A NaN (MPFR keeps no sign or payload for it) comes back as the
// positive quiet NaN, which is what the x87 side passes on: a NaN reaches a
// result only from a NaN operand, never from an operation that raised invalid.
Extended ToExtended(const Number& value) {
    if (mpfr_nan_p(value.get())) return std::numeric_limits<Extended>::quiet_NaN();
    return mpfr_get_ld(value.get(), MPFR_RNDN);
}
#endif

double StoreAsDouble(const Number& value) {
    const double stored = mpfr_get_d(value.get(), MPFR_RNDN);
    if (std::isinf(stored) && mpfr_number_p(value.get())) mpfr_set_overflow();
    ThrowIfTrapped();
    return stored;
}

Number Sqrt(const Number& value) { return Apply(mpfr_sqrt, value); }
// The logarithm of a NaN raises invalid operation, as the x87 side's does
// (it first asks whether its argument is positive).
Number Ln(const Number& value) {
    if (mpfr_nan_p(value.get())) mpfr_set_nanflag();
    return Apply(mpfr_log, value);
}
Number Exp(const Number& value) { return Apply(mpfr_exp, value); }
Number Abs(const Number& value) { return Apply(Absolute, value); }

const Number& CubeRootExponent() {
    static const Number exponent = [] {
        Number e;
        mpfr_set_ui_2exp(e.get(), 0xAAAAAAAAul, 32, MPFR_RNDN);
        mpfr_add_ui(e.get(), e.get(), 0xAAAAAAABul, MPFR_RNDN);
        mpfr_div_2ui(e.get(), e.get(), 65, MPFR_RNDN);
        return e;
    }();
    return exponent;
}

// significand * 10^power, |power| <= 27, rounded to odd: truncated, and where
// that lost anything the odd one of the two neighbours (the value is
// positive, so truncation gave the lower one).
Number ScaleRoundedToOdd(std::uint64_t significand, int power) {
    Number value, scale, result;
    // In two halves: an unsigned long may have 32 bits.
    mpfr_set_ui_2exp(value.get(), static_cast<unsigned long>(significand >> 32), 32, MPFR_RNDN);
    mpfr_add_ui(value.get(), value.get(), static_cast<unsigned long>(significand & 0xFFFFFFFFu), MPFR_RNDN);
    mpfr_ui_pow_ui(scale.get(), 10, static_cast<unsigned long>(power >= 0 ? power : -power), MPFR_RNDN);  // exact
    const int ternary = power >= 0 ? mpfr_mul(result.get(), value.get(), scale.get(), MPFR_RNDZ)
                                   : mpfr_div(result.get(), value.get(), scale.get(), MPFR_RNDZ);
    if (ternary != 0 && mpfr_min_prec(result.get()) < Number::kPrecision) mpfr_nextabove(result.get());
    return result;
}

Number NearestOfDecimal(const char* decimal) {
    Number result;
    Round(result.get(), mpfr_strtofr(result.get(), decimal, nullptr, 10, MPFR_RNDN));
    return result;
}

// Halfway between two doubles: the lowest bit set is the one at half the
// double spacing of the value's binade (2^(e-54) for a normal double, 2^-1075
// below them), within the doubles' range.
bool IsHalfwayBetweenDoubles(const Number& value) {
    if (!mpfr_regular_p(value.get())) return false;
    const mpfr_exp_t e = mpfr_get_exp(value.get());
    if (e > 1024 || e < -1074) return false;  // beyond double, or below half its least value
    const mpfr_exp_t doubleSpacing = e - 53 > -1074 ? e - 53 : -1074;
    const mpfr_exp_t lowestBit = e - static_cast<mpfr_exp_t>(mpfr_min_prec(value.get()));
    return lowestBit == doubleSpacing - 1;
}

// As on the x87: `nearest` is positive and normal; an odd significand has
// its 64th bit set.
Number RoundToOdd(const Number& nearest, int direction) {
    Number result(nearest);
    if (direction == 0 || mpfr_min_prec(result.get()) == Number::kPrecision) return result;
    if (direction > 0)
        mpfr_nextabove(result.get());
    else
        mpfr_nextbelow(result.get());
    return result;
}

Expansion ExpandDigits(const Number& magnitude) {
    constexpr int kDigits = sizeof Expansion{}.digits;
    char digits[kDigits + 2];  // the digits, and room for a sign and the NUL
    mpfr_exp_t exponent = 0;   // value = 0.d1d2... * 10^exponent
    mpfr_get_str(digits, &exponent, 10, kDigits, magnitude.get(), MPFR_RNDN);
    Expansion expansion{};
    for (int i = 0; i < kDigits; ++i) expansion.digits[i] = digits[i];
    expansion.exponent = static_cast<int>(exponent - 1);
    return expansion;
}

Classified Classify(const Number& value) {
    const bool negative = mpfr_signbit(value.get()) != 0;
    if (mpfr_nan_p(value.get())) return {Kind::NotANumber, negative, Number()};
    if (mpfr_inf_p(value.get())) return {Kind::Infinity, negative, Number()};
    if (mpfr_zero_p(value.get())) return {Kind::Zero, negative, Number()};
    return {Kind::Finite, negative, Abs(value)};
}

}  // namespace equation::detail
