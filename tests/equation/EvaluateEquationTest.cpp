// The equation for x: the answer as the MPFR model computes it, and the
// failure for every x that cannot be solved.
#include <gtest/gtest.h>

#include <algorithm>
#include <cfloat>
#include <cmath>

#include "MpfrReference.h"
#include "equation/Equation.h"
#include "tests/support/CLocale.h"
#include "tests/support/KnownAnswers.h"

namespace {

using equation::EvaluateEquation;

class EvaluateEquationOf : public testing::TestWithParam<double> {};

TEST_P(EvaluateEquationOf, MatchesTheReference) {
    const double x = GetParam();
    const reference::Result want = reference::Evaluate(x);
    ASSERT_TRUE(want.failure.empty()) << want.failure;
    EXPECT_EQ(EvaluateEquation(x), want.value) << x;
}

INSTANTIATE_TEST_SUITE_P(Solvable, EvaluateEquationOf,
                         testing::Values(1.0, 1.5, 0.1, 0.25, 1e-120, 1e-5, 2.0, 99999.0, 1e100, 1e300, DBL_MAX));

TEST(EvaluateEquation, HalfGivesZero) { EXPECT_EQ(EvaluateEquation(0.5), 0.0); }

// The answers the other tests take from their shared table are the model's.
TEST(EvaluateEquation, TheTestsKnownAnswersAreTheReferences) {
    for (const test_support::KnownAnswer& known : test_support::KnownAnswers()) {
        std::string decimal = known.x;
        std::replace(decimal.begin(), decimal.end(), ',', '.');
        const reference::Result want = reference::Evaluate(test_support::StrtodInCLocale(decimal));
        ASSERT_TRUE(want.failure.empty()) << known.x << ": " << want.failure;
        EXPECT_EQ(reference::Format(want.value, ','), known.answer) << "X = " << known.x;
    }
}

TEST(EvaluateEquation, Failures) {
    // any negative x: a negative value under the square root
    EXPECT_THROW(EvaluateEquation(-1.0), equation::EInvalidOp);
    EXPECT_THROW(EvaluateEquation(-0.5), equation::EInvalidOp);
    EXPECT_THROW(EvaluateEquation(-1e-300), equation::EInvalidOp);
    EXPECT_THROW(EvaluateEquation(-DBL_MAX), equation::EInvalidOp);
    // x = 0: the square root is 0 and divides
    EXPECT_THROW(EvaluateEquation(0.0), equation::EZeroDivide);
    EXPECT_THROW(EvaluateEquation(-0.0), equation::EZeroDivide);
    // tiny x: the quotient fits extended but not double when stored
    EXPECT_THROW(EvaluateEquation(1e-300), equation::EOverflow);
    EXPECT_THROW(EvaluateEquation(1e-130), equation::EOverflow);
    EXPECT_THROW(EvaluateEquation(5e-324), equation::EOverflow);
}

TEST(EvaluateEquation, FailureMessages) {
    const auto messageFor = [](double x) -> std::string {
        try {
            EvaluateEquation(x);
        } catch (const equation::EMathError& e) {
            return e.what();
        }
        return "no failure";
    };
    EXPECT_EQ(messageFor(-1.0), "Invalid floating point operation");
    EXPECT_EQ(messageFor(0.0), "Floating point division by zero");
    EXPECT_EQ(messageFor(1e-300), "Floating point overflow");
}

}  // namespace
