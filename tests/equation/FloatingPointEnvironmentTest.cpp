// The caller's floating-point environment goes in and comes out unchanged,
// whatever it is, and does not change the results.
#include <gtest/gtest.h>

#include <cfenv>
#include <charconv>
#include <cstdint>
#include <functional>
#include <string>
#include <vector>

#include "equation/Equation.h"
#include "tests/support/FakeSolveView.h"
#include "tests/support/FloatingPointState.h"

namespace {

// The parts of the environment that are state here: x87 control word, x87
// exception flags and MXCSR (on arm64 FPCR and FPSR).
test_support::FloatingPointState Current() { return test_support::FloatingPointState::Current().ControlsAndFlags(); }

#if defined(__x86_64__) || defined(__i386__)
void SetX87ControlWord(std::uint16_t word) { asm volatile("fldcw %0" : : "m"(word) : "memory"); }
#endif

struct Call {
    const char* name;
    std::function<std::string()> run;  // the result as text, or the failure's message
};

// Turns a thrown equation::Exception into text, so a refused call can be compared in the same way
// as one that returns. Other exception types pass through and fail the test.
std::string Outcome(const std::function<std::string()>& f) {
    try {
        return f();
    } catch (const equation::Exception& e) {
        return std::string("failure: ") + e.what();
    }
}

// When Solve throws, the exception passes through to Outcome and the view's answer is not read.
std::string SolveText(const char* xText) {
    test_support::FakeSolveView view;
    view.xText = xText;
    equation::Solve(view, ',');
    return view.answer;
}

// A double as text: FormatNumber's where it exists, else every digit.
std::string Text(double value) {
#if EQUATION_HAS_EXTENDED
    return equation::FormatNumber(value, ',');
#else
    char text[32];
    return std::string(text, std::to_chars(text, text + sizeof text, value).ptr);
#endif
}

const Call kCalls[] = {
#if EQUATION_HAS_EXTENDED
    {"ParseNumber", [] { return equation::FormatNumber(equation::ParseNumber("0,1", ','), ','); }},
    {"ParseNumber refused", [] { return equation::FormatNumber(equation::ParseNumber("x", ','), ','); }},
    {"FormatNumber", [] { return equation::FormatNumber(2.0L / 3, ','); }},
    {"RaiseToPower", [] { return equation::FormatNumber(equation::RaiseToPower(10.0L, 0.3L), ','); }},
    {"RaiseToPower overflow", [] { return equation::FormatNumber(equation::RaiseToPower(10.0L, 5000.0L), ','); }},
#endif
    {"EvaluateEquation", [] { return Text(equation::EvaluateEquation(0.1)); }},
    {"EvaluateEquation invalid", [] { return Text(equation::EvaluateEquation(-1.0)); }},
    {"EvaluateEquation zero divide", [] { return Text(equation::EvaluateEquation(0.0)); }},
    {"EvaluateEquation overflow", [] { return Text(equation::EvaluateEquation(1e-300)); }},
    {"Solve", [] { return SolveText("0,001"); }},
    {"Solve overflow", [] { return SolveText("2E308"); }},
};

class FloatingPointEnvironment : public testing::Test {
protected:
    void SetUp() override { std::fegetenv(&saved_); }
    // Runs after a failed assertion as well, so no altered rounding or precision leaks into later
    // tests.
    void TearDown() override { std::fesetenv(&saved_); }

    // Every call's result under the default environment.
    static std::vector<std::string> DefaultResults() {
        std::vector<std::string> results;
        // Relies on the caller having loaded FE_DFL_ENV. Results keep the order of kCalls, which
        // lets them be matched by index.
        for (const Call& call : kCalls) results.push_back(Outcome(call.run));
        return results;
    }

    // The environment in force on entry is the one under test. It is captured first, and the
    // default one is in force on return, so a caller must set its environment again before each
    // use.
    void ExpectUnchangedAndSameResults(const char* setting) {
        std::fenv_t odd;
        std::fegetenv(&odd);
        std::fesetenv(FE_DFL_ENV);
        const std::vector<std::string> expected = DefaultResults();
        for (std::size_t i = 0; i < std::size(kCalls); ++i) {
            // Reloaded for every call, so that nothing one call leaves behind can hide or cause a
            // difference in the next.
            std::fesetenv(&odd);
            const auto before = Current();
            const std::string result = Outcome(kCalls[i].run);
            const auto after = Current();
            // Back to the default before the checks, so that comparing and printing do not run
            // under the odd rounding or precision.
            std::fesetenv(FE_DFL_ENV);
            EXPECT_EQ(after, before) << setting << ", " << kCalls[i].name << ": " << before.Describe() << " became "
                                     << after.Describe();
            EXPECT_EQ(result, expected[i]) << setting << ", " << kCalls[i].name;
        }
    }

private:
    std::fenv_t saved_;
};

TEST_F(FloatingPointEnvironment, DefaultEnvironmentIsLeftAsItWas) {
    std::fesetenv(FE_DFL_ENV);
    ExpectUnchangedAndSameResults("default");
}

TEST_F(FloatingPointEnvironment, RaisedFlagsAreKeptAndCauseNoFailure) {
    // Flags left over from earlier work must neither be cleared nor be taken
    // for conditions of this computation.
    std::fesetenv(FE_DFL_ENV);
    std::feraiseexcept(FE_INVALID | FE_DIVBYZERO | FE_OVERFLOW | FE_UNDERFLOW | FE_INEXACT);
    ExpectUnchangedAndSameResults("all flags raised");
}

TEST_F(FloatingPointEnvironment, OtherRoundingAndPrecisionChangeNothing) {
    for (const int mode : {FE_UPWARD, FE_DOWNWARD, FE_TOWARDZERO}) {
        std::fesetenv(FE_DFL_ENV);
        std::fesetround(mode);
        ExpectUnchangedAndSameResults(mode == FE_UPWARD ? "upward" : mode == FE_DOWNWARD ? "downward" : "toward zero");
    }
#if defined(__x86_64__) || defined(__i386__)
    // x87 precision control set to double (53 bits) and to single (24 bits).
    for (const std::uint16_t word : {std::uint16_t{0x027F}, std::uint16_t{0x007F}}) {
        std::fesetenv(FE_DFL_ENV);
        SetX87ControlWord(word);
        ExpectUnchangedAndSameResults(word == 0x027F ? "53-bit precision" : "24-bit precision");
    }
#endif
}

}  // namespace
