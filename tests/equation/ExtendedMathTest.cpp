// ln and exp must be the correctly rounded extended values: the answer's last
// bit depends on them. MPFR gives the correctly rounded value of each.
#include <gtest/gtest.h>

#include <cmath>
#include <cstdint>
#include <random>
#include <vector>

#include "MpfrReference.h"
#include "equation/ExtendedMath.h"
#include "equation/FloatingPointGuard.h"

namespace {

using equation::detail::FloatingPointGuard;

// A random extended value with a full 64-bit significand in [2^e, 2^(e+1)).
long double RandomInBinade(std::mt19937_64& random, int e) {
    return std::ldexp(static_cast<long double>(random() | (1ull << 63)), e - 63);
}

template <typename Function, typename Reference>
void ExpectCorrectlyRounded(const std::vector<long double>& arguments, Function function, Reference reference,
                            const char* name) {
    int wrong = 0;
    for (const long double x : arguments) {
        long double got;
        {
            FloatingPointGuard guard;
            got = function(x);
        }
        const long double want = reference(x);
        if (got != want && ++wrong <= 10)
            ADD_FAILURE() << name << "(" << std::hexfloat << x << ") = " << got << ", correctly rounded " << want;
    }
    EXPECT_EQ(wrong, 0) << name << ": " << wrong << " of " << arguments.size() << " not correctly rounded";
}

TEST(ExtendedMath, LnIsCorrectlyRounded) {
    std::mt19937_64 random(7);
    std::vector<long double> arguments;
    std::uniform_int_distribution<int> binade(-16445, 16383);
    for (int i = 0; i < 60000; ++i) arguments.push_back(RandomInBinade(random, binade(random)));
    // Near 1, where the logarithm is small and each bit of it counts.
    std::uniform_int_distribution<int> distance(1, 70);
    for (int i = 0; i < 60000; ++i) {
        const long double offset = RandomInBinade(random, -distance(random));
        arguments.push_back(i % 2 ? 1.0L + offset : 1.0L - offset / 2);
    }
    // Doubles as the equation produces them, from tiny to huge.
    std::uniform_real_distribution<double> decades(-320, 308);
    for (int i = 0; i < 60000; ++i) arguments.push_back(std::pow(10.0, decades(random)));
    ExpectCorrectlyRounded(arguments, equation::detail::Ln, reference::Ln, "Ln");
}

// Within 2^-7 of 1, where ln takes its own path: each of the low words of
// that path decides the last bit for about one argument in ten thousand, so
// a million of them, even in each binade of the distance.
TEST(ExtendedMath, LnNearOneIsCorrectlyRounded) {
    std::mt19937_64 random(13);
    std::vector<long double> arguments;
    std::uniform_int_distribution<int> distance(2, 64);
    for (int i = 0; i < 1000000; ++i) {
        const long double offset = RandomInBinade(random, -distance(random));
        arguments.push_back(i % 2 ? 1.0L + offset : 1.0L - offset);
    }
    ExpectCorrectlyRounded(arguments, equation::detail::Ln, reference::Ln, "Ln");
}

TEST(ExtendedMath, ExpIsCorrectlyRounded) {
    std::mt19937_64 random(11);
    std::vector<long double> arguments;
    std::uniform_real_distribution<long double> anywhere(-11355.0L, 11356.0L);  // normal results
    for (int i = 0; i < 60000; ++i) arguments.push_back(anywhere(random));
    std::uniform_real_distribution<long double> answers(-250.0L, 250.0L);  // e * ln y for double y
    for (int i = 0; i < 60000; ++i) arguments.push_back(answers(random));
    std::uniform_int_distribution<int> small(-80, -1);
    for (int i = 0; i < 60000; ++i) {
        const long double x = RandomInBinade(random, small(random));
        arguments.push_back(i % 2 ? x : -x);
    }
    ExpectCorrectlyRounded(arguments, equation::detail::Exp, reference::Exp, "Exp");
}

TEST(ExtendedMath, SpecialArgumentsFollowIeee) {
    FloatingPointGuard guard;
    EXPECT_EQ(equation::detail::Ln(1.0L), 0.0L);
    EXPECT_TRUE(std::isnan(equation::detail::Ln(-1.0L)));
    EXPECT_EQ(equation::detail::Ln(0.0L), -HUGE_VALL);
    EXPECT_EQ(equation::detail::Ln(HUGE_VALL), HUGE_VALL);
    EXPECT_EQ(equation::detail::Exp(0.0L), 1.0L);
    EXPECT_EQ(equation::detail::Exp(12000.0L), HUGE_VALL);
    EXPECT_EQ(equation::detail::Exp(-12000.0L), 0.0L);
    EXPECT_EQ(equation::detail::Exp(-HUGE_VALL), 0.0L);
    const long double tiny = equation::detail::Exp(-11390.0L);  // subnormal
    EXPECT_GT(tiny, 0.0L);
    EXPECT_LT(tiny, LDBL_MIN);
}

}  // namespace
