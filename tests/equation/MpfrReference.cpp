#include "MpfrReference.h"

#include <mpfr.h>

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <stdexcept>

namespace reference {

namespace {

constexpr mpfr_prec_t kExtendedBits = 64;
constexpr mpfr_rnd_t kNearest = MPFR_RNDN;

// One extended-precision register.
class Extended {
public:
    Extended() { mpfr_init2(v_, kExtendedBits); }
    explicit Extended(double d) : Extended() { mpfr_set_d(v_, d, kNearest); }
    ~Extended() { mpfr_clear(v_); }
    Extended(const Extended&) = delete;
    Extended& operator=(const Extended&) = delete;
    mpfr_ptr get() { return v_; }
    operator mpfr_ptr() { return v_; }

private:
    mpfr_t v_;
};

// The model only holds where every intermediate stays in the normal range of
// the extended format; the inputs used by the tests keep it there.
void RequireExtendedRange(mpfr_ptr v) {
    if (mpfr_zero_p(v) || !mpfr_number_p(v)) return;
    const mpfr_exp_t e = mpfr_get_exp(v);
    if (e > 16384 || e < -16381) throw std::logic_error("reference left the extended range");
}

// The extended value nearest to 1/3: 0xAAAAAAAAAAAAAAAB / 2^65.
void SetCubeRootExponent(mpfr_ptr e) {
    mpfr_set_ui_2exp(e, 0xAAAAAAAAul, 32, kNearest);
    mpfr_add_ui(e, e, 0xAAAAAAABul, kNearest);
    mpfr_div_2ui(e, e, 65, kNearest);
}

// The 15-digit rule on 18 correctly rounded digits d1..d18 of 0.d1d2... * 10^exponent.
std::string ShowFifteenDigits(const std::string& eighteen, long exponent, bool negative, char separator) {
    std::uint64_t shown = (std::stoull(eighteen) + 500) / 1000;  // half up on the sixteenth digit
    if (shown == 1'000'000'000'000'000ull) {
        shown /= 10;
        ++exponent;
    }
    std::string digits = std::to_string(shown);
    digits.erase(digits.find_last_not_of('0') + 1);
    const long k = static_cast<long>(digits.size());

    std::string text = negative ? "-" : "";
    if (exponent < -3 || exponent > 15) {
        text += digits[0];
        if (k > 1) text += separator + digits.substr(1);
        text += "E" + std::to_string(exponent - 1);
    } else if (exponent <= 0) {
        text += "0";
        text += separator;
        text += std::string(static_cast<std::size_t>(-exponent), '0') + digits;
    } else {
        const std::string padded = digits + std::string(static_cast<std::size_t>(std::max(0L, exponent - k)), '0');
        text += padded.substr(0, static_cast<std::size_t>(exponent));
        if (k > exponent) text += separator + padded.substr(static_cast<std::size_t>(exponent));
    }
    return text;
}

// `decimal` correctly rounded into `v` as a number of a binary format whose
// least normal value is 2^(emin - 1) and whose values stay below 2^emax (MPFR
// counts exponents one higher than the formats do): subnormal below, infinite
// above. Returns the sign of (rounded - exact).
int ReadInFormat(mpfr_ptr v, const std::string& decimal, mpfr_exp_t emin, mpfr_exp_t emax) {
    const mpfr_exp_t savedMin = mpfr_get_emin(), savedMax = mpfr_get_emax();
    mpfr_set_emin(emin);
    mpfr_set_emax(emax);
    char* end = nullptr;
    int ternary = mpfr_strtofr(v, decimal.c_str(), &end, 10, kNearest);
    ternary = mpfr_check_range(v, ternary, kNearest);
    ternary = mpfr_subnormalize(v, ternary, kNearest);
    mpfr_set_emin(savedMin);
    mpfr_set_emax(savedMax);
    if (*end != '\0') throw std::logic_error("not a decimal number: " + decimal);
    return ternary;
}

// z = base^e with the cube-root exponent e, each step rounded to extended.
void SetCubeRootPower(mpfr_ptr z, mpfr_ptr base) {
    Extended e, l, p;
    SetCubeRootExponent(e);
    mpfr_log(l, base, kNearest);
    mpfr_mul(p, e, l, kNearest);
    mpfr_exp(z, p, kNearest);
    RequireExtendedRange(z);
}

}  // namespace

#if EQUATION_HAS_EXTENDED
long double CubeRootPower(long double base) {
    Extended y, z;
    mpfr_set_ld(y, base, kNearest);
    SetCubeRootPower(z, y);
    return mpfr_get_ld(z, kNearest);
}
#endif

Result Evaluate(double x) {
    Extended xe(x), half, a, b, r, c, s, d, u, v, n, q;
    mpfr_div_ui(half, xe, 2, kNearest);
    mpfr_sub(a, xe, half, kNearest);
    mpfr_add(b, half, xe, kNearest);
    mpfr_mul(r, a, b, kNearest);
    mpfr_mul(c, xe, xe, kNearest);
    mpfr_mul(c, c, xe, kNearest);
    mpfr_mul(s, r, c, kNearest);
    for (mpfr_ptr step : {a.get(), b.get(), r.get(), c.get(), s.get()}) RequireExtendedRange(step);
    if (mpfr_sgn(s.get()) < 0) return {0, "EInvalidOp"};
    mpfr_sqrt(d, s, kNearest);

    mpfr_sub_d(u, xe, 0.5, kNearest);
    mpfr_sub_d(v, xe, 0.5, kNearest);
    mpfr_mul_d(v, v, 0.5, kNearest);
    mpfr_mul(n, u, v, kNearest);
    if (mpfr_zero_p(d.get())) return {0, "EZeroDivide"};
    mpfr_div(q, n, d, kNearest);
    RequireExtendedRange(q);

    const double y = mpfr_get_d(q, kNearest);  // stored as double
    if (std::isinf(y)) return {0, "EOverflow"};
    if (y == 0) return {0.0, ""};  // 0 raised to a positive power
    Extended yq(y), zq;
    SetCubeRootPower(zq, yq);
    const double z = mpfr_get_d(zq, kNearest);  // stored as double
    if (std::isinf(z)) return {0, "EOverflow"};
    return {z, ""};
}

std::string Format(long double value, char separator) {
    if (std::isnan(value)) return "NAN";
    if (std::isinf(value)) return value > 0 ? "INF" : "-INF";
    if (value == 0) return "0";
    Extended v;
    mpfr_set_ld(v, std::fabs(value), kNearest);
    mpfr_exp_t exponent = 0;
    char* digits = mpfr_get_str(nullptr, &exponent, 10, 18, v, kNearest);
    std::string text = ShowFifteenDigits(digits, exponent, value < 0, separator);
    mpfr_free_str(digits);
    return text;
}

DecimalReading ReadDecimal(const std::string& decimal) {
    // Reused: the exhaustive tests read hundreds of thousands of numbers.
    thread_local struct Registers {
        Registers() {
            mpfr_init2(extended, kExtendedBits);
            mpfr_init2(asDouble, 53);
        }
        ~Registers() {
            mpfr_clear(extended);
            mpfr_clear(asDouble);
        }
        mpfr_t extended, asDouble;
    } r;

    DecimalReading reading;
#if EQUATION_HAS_EXTENDED
    const int ternary = ReadInFormat(r.extended, decimal, -16444, 16384);
    reading.extended = mpfr_get_ld(r.extended, kNearest);  // exact
    reading.direction = ternary > 0 ? -1 : ternary < 0 ? 1 : 0;
#endif
    ReadInFormat(r.asDouble, decimal, -1073, 1024);
    reading.asDouble = mpfr_get_d(r.asDouble, kNearest);  // exact
    return reading;
}

#if EQUATION_HAS_EXTENDED
long double Ln(long double x) {
    Extended v, r;
    mpfr_set_ld(v, x, kNearest);
    mpfr_log(r, v, kNearest);
    return mpfr_get_ld(r, kNearest);
}

long double Exp(long double x) {
    Extended v, r;
    mpfr_set_ld(v, x, kNearest);
    mpfr_exp(r, v, kNearest);
    return mpfr_get_ld(r, kNearest);
}

long double ToExtended(long double value) {
    if (!std::isfinite(value) || value == 0) return value;
    Extended v;
    const mpfr_exp_t savedMin = mpfr_get_emin(), savedMax = mpfr_get_emax();
    mpfr_set_emin(-16444);
    mpfr_set_emax(16384);
    int ternary = mpfr_set_ld(v, value, kNearest);
    ternary = mpfr_check_range(v, ternary, kNearest);
    mpfr_subnormalize(v, ternary, kNearest);
    const long double rounded = mpfr_get_ld(v, kNearest);  // exact
    mpfr_set_emin(savedMin);
    mpfr_set_emax(savedMax);
    return rounded;
}

long double NextExtended(long double value, int direction) {
    if (value == 0) return direction > 0 ? kExtendedDenormMin : -kExtendedDenormMin;
    // The spacing of the extended values in the binade of |value|, [2^(e-1), 2^e),
    // and half of it just below a power of two when going towards zero.
    int e = 0;
    const long double fraction = std::frexp(std::fabs(value), &e);
    const bool towardsZero = (direction > 0) == (value < 0);
    if (towardsZero && fraction == 0.5L) --e;
    const long double spacing = std::ldexp(1.0L, std::max(e - 64, -16445));
    return direction > 0 ? value + spacing : value - spacing;  // exact in long double
}

bool IsFaithful(long double value, const DecimalReading& exact) {
    if (value == exact.extended) return std::signbit(value) == std::signbit(exact.extended);
    if (exact.direction == 0) return false;
    return value == NextExtended(exact.extended, exact.direction);
}
#endif  // EQUATION_HAS_EXTENDED

}  // namespace reference
