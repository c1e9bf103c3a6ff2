// Solve for four X texts (read, evaluate in extended precision, write 15
// digits) beside the same in plain double: strtod, the expression with
// std::cbrt, snprintf("%.15g"). Then the evaluation alone, EvaluateEquation,
// beside the expression in plain double and in long double with powl for
// the cube root: what the extended arithmetic costs, and where. Each
// benchmark is named METRIC/PROGRAM, so that bench/stats.py compares the
// programs of a metric, repetition by repetition.
#include <benchmark/benchmark.h>

#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <string>
#include <string_view>

#include "equation/Equation.h"

namespace {

struct View : equation::SolveView {
    std::string xText, notice, answer;
    std::string XText() const override { return xText; }
    void SetXText(std::string_view text) override { xText = text; }
    void SetNotice(std::string_view text) override { notice = text; }
    void SetAnswer(std::string_view text) override { answer = text; }
};

struct Case {
    const char* comma;     // for Solve
    const char* fullStop;  // for strtod
    double x;
};
constexpr Case kCases[] = {
    {"1", "1", 1}, {"0,001", "0.001", 0.001}, {"12,34", "12.34", 12.34}, {"99999", "99999", 99999}};

// X as the compiler cannot know it, and the answer as it must compute: the
// value passes through memory, so that nothing is folded or hoisted out of
// the loop (benchmark::DoNotOptimize, whose operand may sit in a register,
// let GCC 12 read a double that was never stored).
template <class T>
T Opaque(T value) {
    asm volatile("" : "+m"(value));
    return value;
}
template <class T>
void Keep(T& value) {
    asm volatile("" : : "m"(value) : "memory");
}

void Solve(benchmark::State& state, Case c) {
    View view;
    for (auto _ : state) {
        view.xText = c.comma;
        equation::Solve(view, ',');
        benchmark::DoNotOptimize(view);
    }
    state.SetLabel(view.answer);
}

double CbrtDouble(double y) { return std::cbrt(y); }
long double PowlThird(long double y) { return powl(y, 1.0L / 3); }

// The program's expression, in the steps and order the program takes them,
// in plain `Number` arithmetic.
template <class Number, Number (*CubeRoot)(Number)>
Number PlainEquation(Number x) {
    const Number d = std::sqrt((x - x / 2) * (x / 2 + x) * (x * x * x));
    return CubeRoot((x - Number(0.5)) * ((x - Number(0.5)) * Number(0.5)) / d);
}

// The answer as a label: 15 significant digits.
std::string Digits(double z) {
    char buffer[32];
    std::snprintf(buffer, sizeof buffer, "%.15g", z);
    return buffer;
}

void SolveInDouble(benchmark::State& state, Case c) {
    View view;
    char buffer[32];  // no allocation in the loop, as the program's writes none
    for (auto _ : state) {
        view.xText = c.fullStop;
        const double z = PlainEquation<double, CbrtDouble>(std::strtod(view.xText.c_str(), nullptr));
        std::snprintf(buffer, sizeof buffer, "%.15g", z);
        view.SetAnswer(buffer);
        benchmark::DoNotOptimize(view);
    }
    state.SetLabel(view.answer);
}

template <class Number, Number (*CubeRoot)(Number)>
void EvaluateIn(benchmark::State& state, double x0) {
    Number z = 0;
    for (auto _ : state) {
        z = PlainEquation<Number, CubeRoot>(Opaque(static_cast<Number>(x0)));
        Keep(z);
    }
    state.SetLabel(Digits(static_cast<double>(z)));
}

void Evaluate(benchmark::State& state, double x0) {
    double z = 0;
    for (auto _ : state) {
        z = equation::EvaluateEquation(Opaque(x0));
        Keep(z);
    }
    state.SetLabel(Digits(z));
}

const bool kRegistered = [] {
    for (const Case& c : kCases) {
        const std::string metric = std::string("solve X=") + c.comma;
        benchmark::RegisterBenchmark((metric + "/eqsolver").c_str(), Solve, c)->MinTime(0.1);
        benchmark::RegisterBenchmark((metric + "/double").c_str(), SolveInDouble, c)->MinTime(0.1);
    }
    benchmark::RegisterBenchmark("evaluate X=1/eqsolver", Evaluate, 1.0)->MinTime(0.1);
    benchmark::RegisterBenchmark("evaluate X=1/double", EvaluateIn<double, CbrtDouble>, 1.0)->MinTime(0.1);
    benchmark::RegisterBenchmark("evaluate X=1/long_double", EvaluateIn<long double, PowlThird>, 1.0)->MinTime(0.1);
    return true;
}();

}  // namespace

BENCHMARK_MAIN();
