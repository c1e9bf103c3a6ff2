// The whole Solve path for one X text (read, evaluate in extended precision,
// write 15 digits) against a baseline doing the same in plain double: strtod,
// the expression with std::cbrt, snprintf("%.15g"). bench/run reports the
// ratio solve/baseline for each text.
#include <benchmark/benchmark.h>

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

const bool kRegistered = [] {
    for (std::size_t i = 0; i < std::size(kTexts); ++i) {
        const std::string index = std::to_string(i);
        benchmark::RegisterBenchmark(("solve/" + index).c_str(), Solve, kTexts[i]);
        benchmark::RegisterBenchmark(("baseline/" + index).c_str(), Baseline, kTexts[i]);
    }
    return true;
}();

}  // namespace

BENCHMARK_MAIN();
