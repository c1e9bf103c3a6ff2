// RaiseToPower's four cases and the failures each can meet.
#include <gtest/gtest.h>

#include <cmath>
#include <limits>

#include "MpfrReference.h"
#include "equation/Equation.h"

namespace {

using equation::RaiseToPower;

constexpr long double kCubeRootExponent = 0xA.AAAAAAAAAAAAAABp-5L;

struct Power {
    long double base;
    long double exponent;
    long double result;
};

void PrintTo(const Power& p, std::ostream* out) { *out << p.base << " ^ " << p.exponent; }

class RaiseToPowerGives : public testing::TestWithParam<Power> {};

TEST_P(RaiseToPowerGives, TheResult) {
    const Power& p = GetParam();
    EXPECT_EQ(RaiseToPower(p.base, p.exponent), p.result) << p.base << " ^ " << p.exponent;
}

INSTANTIATE_TEST_SUITE_P(
    Cases, RaiseToPowerGives,
    testing::Values(
        // exponent 0: 1, whatever the base
        Power{5.0L, 0.0L, 1.0L}, Power{0.0L, 0.0L, 1.0L}, Power{-3.0L, -0.0L, 1.0L},
        Power{std::numeric_limits<long double>::quiet_NaN(), 0.0L, 1.0L},
        // base 0, positive exponent: 0
        Power{0.0L, 2.5L, 0.0L}, Power{0.0L, 3.0L, 0.0L}, Power{0.0L, kCubeRootExponent, 0.0L},
        // integral exponents up to 2147483647 by repeated squaring, negative ones by the reciprocal
        // the exponent 1 too: the base itself, where e^(ln 7) would be 7 - 2^-62
        // (and for 123456.789 rounded to extended three units more)
        Power{7.0L, 1.0L, 7.0L}, Power{0xf.12064fdf3b645a2p+13L, 1.0L, 0xf.12064fdf3b645a2p+13L},
        Power{-7.0L, 1.0L, -7.0L}, Power{2.0L, 10.0L, 1024.0L}, Power{3.0L, 5.0L, 243.0L}, Power{-2.0L, 3.0L, -8.0L},
        Power{2.0L, -2.0L, 0.25L}, Power{-2.0L, -3.0L, -0.125L}, Power{1.0L, 2147483647.0L, 1.0L},
        Power{-1.0L, 2147483647.0L, -1.0L}, Power{0.5L, 16445.0L, reference::kExtendedDenormMin},
        // a negative power whose positive power is beyond the range: the tiny result, not an overflow
        Power{2.0L, -16445.0L, reference::kExtendedDenormMin}, Power{10.0L, -5000.0L, 0.0L},
        // through e^(exponent * ln base) just inside exp's own cut-off (e^-11399.1): 2^-16445.6, about 0.66 of
        // the least denormal, rounds to it rather than to zero
        Power{2.0L, -16445.6L, reference::kExtendedDenormMin},
        // exactly representable results through e^(exponent * ln base)
        Power{4.0L, 0.5L, 2.0L}, Power{1.0L, 2147483648.0L, 1.0L}));

TEST(RaiseToPower, FractionalExponentIsEachStepRoundedToExtended) {
    for (const long double base : {8.0L, 2.0L, 0.1L, 1e-300L, 123456.789L, 1e300L, 0.999999L}) {
        EXPECT_EQ(RaiseToPower(base, kCubeRootExponent), reference::CubeRootPower(base)) << base;
    }
}

TEST(RaiseToPower, Failures) {
    // ln of a negative base
    EXPECT_THROW(RaiseToPower(-8.0L, kCubeRootExponent), equation::EInvalidOp);
    // beyond the integral range the exponent goes through ln, even when even
    EXPECT_THROW(RaiseToPower(-2.0L, 2147483648.0L), equation::EInvalidOp);
    EXPECT_THROW(RaiseToPower(-2.0L, 2147483646.0L), equation::EOverflow);
    // 0 to a negative power
    EXPECT_THROW(RaiseToPower(0.0L, -1.0L), equation::EZeroDivide);
    EXPECT_THROW(RaiseToPower(0.0L, -0.5L), equation::EZeroDivide);
    // beyond extended range
    EXPECT_THROW(RaiseToPower(10.0L, 5000.0L), equation::EOverflow);
    EXPECT_THROW(RaiseToPower(10.0L, 5000.5L), equation::EOverflow);
    EXPECT_THROW(RaiseToPower(1e-10L, -1000.5L), equation::EOverflow);
}

}  // namespace
