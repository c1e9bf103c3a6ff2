// The whole Solve path for one X text (read, evaluate in extended precision,
// write 15 digits) against a baseline doing the same in plain double: strtod,
// the expression with std::cbrt, snprintf("%.15g"). bench/run reports the
// ratio solve/baseline for each text.
//
// Then the arithmetic alone, with no text either way: the program's
// evaluation (EvaluateEquation: extended precision, every condition checked)
// against the same expression in plain double with std::cbrt, in long double
// with powl for the cube root, and in MPFR at 64 bits (the extended format's
// precision) with mpfr_cbrt. The ratio evaluate/double is what the extended
// arithmetic costs over the cheapest way of getting an answer at all.
#include <benchmark/benchmark.h>
#include <mpfr.h>

#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <string>
#include <string_view>

#include "equation/Equation.h"

namespace {

struct BenchView : equation::SolveView {
    std::string xText;
    std::string notice;
    std::string answer;
    std::string XText() const override { return xText; }
    void SetXText(std::string_view text) override { xText = text; }
    void SetNotice(std::string_view text) override { notice = text; }
    void SetAnswer(std::string_view text) override { answer = text; }
};

// With a comma for Solve and a full stop for strtod.
struct Text {
    const char* comma;
    const char* fullStop;
};
constexpr Text kTexts[] = {{"1", "1"}, {"0,001", "0.001"}, {"12,34", "12.34"}, {"99999", "99999"}};
constexpr double kXs[] = {1, 0.001, 12.34, 99999};
static_assert(std::size(kXs) == std::size(kTexts));

// X as the compiler cannot know it, and the answer as it must compute: the
// value passes through memory, so that nothing is folded at compile time or
// hoisted out of the loop. (benchmark::DoNotOptimize, whose operand may also
// sit in a register, let GCC 12 read a double that was never stored.)
template <class T>
T Opaque(T value) {
    asm volatile("" : "+m"(value));
    return value;
}
template <class T>
void Keep(const T& value) {
    asm volatile("" : : "m"(value) : "memory");
}

// The answer with 15 digits, to see that every way gets the same one.
std::string Digits(double value) {
    char buffer[32];
    std::snprintf(buffer, sizeof buffer, "%.15g", value);
    return buffer;
}

void Solve(benchmark::State& state, Text text) {
    BenchView view;
    for (auto _ : state) {
        view.xText = text.comma;
        equation::Solve(view, ',');
        benchmark::DoNotOptimize(view.answer.data());
    }
    state.SetLabel(view.answer);
}

void Baseline(benchmark::State& state, Text text) {
    BenchView view;
    char buffer[32];
    for (auto _ : state) {
        view.xText = text.fullStop;
        const double x = std::strtod(view.xText.c_str(), nullptr);
        benchmark::DoNotOptimize(x);
        const double a = x - x / 2;
        const double b = x / 2 + x;
        const double c = (x * x) * x;
        const double d = std::sqrt((a * b) * c);
        const double u = x - 0.5;
        const double v = (x - 0.5) * 0.5;
        const double z = std::cbrt(u * v / d);
        std::snprintf(buffer, sizeof buffer, "%.15g", z);
        view.SetAnswer(buffer);
        benchmark::DoNotOptimize(view.answer.data());
    }
    state.SetLabel(view.answer);
}

void Evaluate(benchmark::State& state, double x0) {
    double y = 0;
    for (auto _ : state) {
        const double x = Opaque(x0);
        y = equation::EvaluateEquation(x);
        Keep(y);
    }
    state.SetLabel(Digits(y));
}

void PlainDouble(benchmark::State& state, double x0) {
    double y = 0;
    for (auto _ : state) {
        const double x = Opaque(x0);
        const double d = std::sqrt((x - x / 2) * (x + x / 2) * (x * x * x));
        const double u = x - 0.5;
        y = std::cbrt(0.5 * (u * u) / d);
        Keep(y);
    }
    state.SetLabel(Digits(y));
}

void LongDouble(benchmark::State& state, double x0) {
    long double y = 0;
    for (auto _ : state) {
        const long double x = Opaque(static_cast<long double>(x0));
        const long double d = sqrtl((x - x / 2) * (x + x / 2) * (x * x * x));
        const long double u = x - 0.5L;
        y = powl(0.5L * (u * u) / d, 1.0L / 3);
        Keep(y);
    }
    state.SetLabel(Digits(static_cast<double>(y)));
}

// The numbers live across iterations, as a program keeping them would.
void Mpfr64(benchmark::State& state, double x0) {
    mpfr_t x, a, b, c, u;
    mpfr_inits2(64, x, a, b, c, u, static_cast<mpfr_ptr>(nullptr));
    double y = 0;
    for (auto _ : state) {
        mpfr_set_d(x, Opaque(x0), MPFR_RNDN);
        mpfr_div_ui(a, x, 2, MPFR_RNDN);  // x/2
        mpfr_add(b, x, a, MPFR_RNDN);     // x + x/2
        mpfr_sub(a, x, a, MPFR_RNDN);     // x - x/2
        mpfr_mul(a, a, b, MPFR_RNDN);
        mpfr_mul(c, x, x, MPFR_RNDN);
        mpfr_mul(c, c, x, MPFR_RNDN);  // x^3
        mpfr_mul(a, a, c, MPFR_RNDN);
        mpfr_sqrt(a, a, MPFR_RNDN);
        mpfr_sub_d(u, x, 0.5, MPFR_RNDN);
        mpfr_sqr(u, u, MPFR_RNDN);
        mpfr_div_ui(u, u, 2, MPFR_RNDN);  // 0.5 * (x - 0.5)^2
        mpfr_div(u, u, a, MPFR_RNDN);
        mpfr_cbrt(u, u, MPFR_RNDN);
        y = mpfr_get_d(u, MPFR_RNDN);
        Keep(y);
    }
    mpfr_clears(x, a, b, c, u, static_cast<mpfr_ptr>(nullptr));
    state.SetLabel(Digits(y));
}

const bool kRegistered = [] {
    for (std::size_t i = 0; i < std::size(kTexts); ++i) {
        const std::string index = std::to_string(i);
        benchmark::RegisterBenchmark(("solve/" + index).c_str(), Solve, kTexts[i]);
        benchmark::RegisterBenchmark(("baseline/" + index).c_str(), Baseline, kTexts[i]);
    }
    for (std::size_t i = 0; i < std::size(kXs); ++i) {
        const std::string index = std::to_string(i);
        benchmark::RegisterBenchmark(("evaluate/" + index).c_str(), Evaluate, kXs[i]);
        benchmark::RegisterBenchmark(("double/" + index).c_str(), PlainDouble, kXs[i]);
        benchmark::RegisterBenchmark(("long_double/" + index).c_str(), LongDouble, kXs[i]);
        benchmark::RegisterBenchmark(("mpfr64/" + index).c_str(), Mpfr64, kXs[i]);
    }
    return true;
}();

}  // namespace

BENCHMARK_MAIN();
