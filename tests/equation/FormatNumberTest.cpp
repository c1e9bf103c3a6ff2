// Writing the answer: 18 digits rounded to 15, fixed notation for decimal
// exponents -3..15, scientific beyond, the separator given.
#include <gtest/gtest.h>

#include <algorithm>
#include <cfloat>
#include <cmath>
#include <cstdint>
#include <iomanip>
#include <limits>
#include <random>
#include <string>

#include "MpfrReference.h"
#include "equation/Equation.h"
#include "equation/ExtendedBits.h"
#include "tests/support/BitPatterns.h"

namespace {

using equation::FormatNumber;

struct Formatted {
    long double value;
    const char* text;
};

void PrintTo(const Formatted& f, std::ostream* out) { *out << std::hexfloat << f.value << " as '" << f.text << "'"; }

class FormatNumberWrites : public testing::TestWithParam<Formatted> {};

TEST_P(FormatNumberWrites, TheGeneralFormatWith15Digits) {
    EXPECT_EQ(FormatNumber(GetParam().value, ','), GetParam().text);
}

INSTANTIATE_TEST_SUITE_P(
    Values, FormatNumberWrites,
    testing::Values(Formatted{0.0L, "0"}, Formatted{-0.0L, "0"}, Formatted{1.0L, "1"}, Formatted{123.0L, "123"},
                    Formatted{0.5L, "0,5"}, Formatted{100.25L, "100,25"}, Formatted{-2.5L, "-2,5"},
                    Formatted{0.1, "0,1"},  // the double nearest 0.1: 18 digits 1.00000000000000006
                    Formatted{1.0L / 3, "0,333333333333333"}, Formatted{2.0L / 3, "0,666666666666667"},
                    // fixed down to 0.000d (decimal exponent -3), scientific below
                    Formatted{0.001234L, "0,001234"}, Formatted{0.0001L, "0,0001"}, Formatted{0.0001234L, "0,0001234"},
                    Formatted{0.00001L, "1E-5"}, Formatted{0.00001234L, "1,234E-5"}, Formatted{-1e-10L, "-1E-10"},
                    // fixed up to fifteen integer digits, scientific from 10^15
                    Formatted{999999999999999.0L, "999999999999999"}, Formatted{123456789012345.6L, "123456789012346"},
                    Formatted{12345678901234.5L, "12345678901234,5"}, Formatted{1e15L, "1E15"},
                    Formatted{1.5e20L, "1,5E20"}, Formatted{1e100L, "1E100"}, Formatted{-1.25e-100L, "-1,25E-100"},
                    // a carry through all fifteen digits adds one: 9.99...95 becomes 10
                    Formatted{999999999999999.5L, "1E15"}, Formatted{99999999999999.95L, "100000000000000"},
                    Formatted{0.0009999999999999995L, "0,001"},
                    // the sixteenth digit is 4 in the value but 5 after rounding to 18:
                    // 1234567890123454999 -> 123456789012345500 -> 123456789012346
                    Formatted{1234567890123454999.0L, "1,23456789012346E18"},
                    Formatted{1234567890123454990.0L, "1,23456789012345E18"},
                    // the extremes of extended precision
                    Formatted{reference::kExtendedMax, "1,18973149535723E4932"},
                    Formatted{reference::kExtendedDenormMin, "3,64519953188247E-4951"},
                    Formatted{DBL_MAX, "1,79769313486232E308"}));

TEST(FormatNumber, NonFiniteValues) {
    EXPECT_EQ(FormatNumber(std::numeric_limits<long double>::quiet_NaN(), ','), "NAN");
    EXPECT_EQ(FormatNumber(std::numeric_limits<long double>::infinity(), ','), "INF");
    EXPECT_EQ(FormatNumber(-std::numeric_limits<long double>::infinity(), ','), "-INF");
}

// The x87's own encodings exist only where long double is its format, in
// its layout: little-endian (m68k has the same digits in another layout).
#if LDBL_MANT_DIG == 64 && __BYTE_ORDER__ == __ORDER_LITTLE_ENDIAN__
static_assert(equation::detail::kLongDoubleIsX87Layout);

// Values given by their 80-bit pattern, as the x87 stores them: the sign and
// the 15-bit biased exponent, then the 64-bit significand with its explicit
// integer bit. The pattern decides what is written, also for the encodings
// the C library and the compilers' std::isnan/std::isinf misread.
struct Pattern {
    std::uint16_t signAndExponent;
    std::uint64_t significand;
    const char* what;

    long double Value() const { return test_support::FromBits(significand, signAndExponent); }
};

void PrintTo(const Pattern& p, std::ostream* out) {
    *out << p.what << " " << std::hex << std::uppercase << std::setfill('0') << std::setw(4) << p.signAndExponent << ":"
         << std::setw(16) << p.significand;
}

struct Refused {
    Pattern pattern;
    const char* text;
};

void PrintTo(const Refused& r, std::ostream* out) {
    PrintTo(r.pattern, out);
    *out << " as '" << r.text << "'";
}

// Exponent 7FFF and the unnormals: infinities, and NaN for every pattern an
// x87 operation would turn into a NaN (NaNs themselves, and the encodings it
// refuses as invalid operands).
class FormatNumberNonFinitePattern : public testing::TestWithParam<Refused> {};

TEST_P(FormatNumberNonFinitePattern, IsWrittenByItsBits) {
    EXPECT_EQ(FormatNumber(GetParam().pattern.Value(), ','), GetParam().text);
}

INSTANTIATE_TEST_SUITE_P(
    Patterns, FormatNumberNonFinitePattern,
    testing::Values(Refused{{0x7FFF, 0x8000000000000000ull, "infinity"}, "INF"},
                    Refused{{0xFFFF, 0x8000000000000000ull, "negative infinity"}, "-INF"},
                    Refused{{0x7FFF, 0xC000000000000000ull, "quiet NaN"}, "NAN"},
                    Refused{{0xFFFF, 0xC000000000000000ull, "negative quiet NaN (the x87's indefinite)"}, "NAN"},
                    Refused{{0x7FFF, 0x8000000000000001ull, "signalling NaN"}, "NAN"},
                    Refused{{0x7FFF, 0x0000000000000000ull, "pseudo-infinity"}, "NAN"},
                    Refused{{0xFFFF, 0x0000000000000000ull, "negative pseudo-infinity"}, "NAN"},
                    Refused{{0x7FFF, 0x4000000000000000ull, "pseudo-NaN"}, "NAN"},
                    Refused{{0x7FFF, 0x0000000000000001ull, "signalling pseudo-NaN"}, "NAN"},
                    Refused{{0x3FFF, 0x4000000000000000ull, "unnormal"}, "NAN"},
                    Refused{{0xBFFF, 0x4000000000000000ull, "negative unnormal"}, "NAN"},
                    Refused{{0x3FFF, 0x0000000000000000ull, "unnormal with a zero significand"}, "NAN"},
                    Refused{{0x0001, 0x7FFFFFFFFFFFFFFFull, "smallest-exponent unnormal"}, "NAN"},
                    Refused{{0x7FFE, 0x0000000000000001ull, "largest-exponent unnormal"}, "NAN"},
                    Refused{{0x0000, 0x0000000000000000ull, "zero"}, "0"},
                    Refused{{0x8000, 0x0000000000000000ull, "negative zero"}, "0"}));

// Exponent 0 and valid normal numbers. The x87 reads every one of them as
// significand * 2^(max(exponent, 1) - 16383 - 63), so a pseudo-denormal
// (exponent 0, integer bit set) has the value of the same significand with
// exponent 1. The expected text is MPFR's, of that value built by ldexp.
class FormatNumberFinitePattern : public testing::TestWithParam<Pattern> {};

TEST_P(FormatNumberFinitePattern, IsWrittenAsTheValueTheX87Reads) {
    const Pattern& p = GetParam();
    const int exponent = p.signAndExponent & 0x7FFF;
    long double value = std::ldexp(static_cast<long double>(p.significand), std::max(exponent, 1) - 16383 - 63);
    if (p.signAndExponent & 0x8000) value = -value;
    ASSERT_NE(value, 0.0L);
    EXPECT_EQ(FormatNumber(p.Value(), ','), reference::Format(value, ','));
}

INSTANTIATE_TEST_SUITE_P(
    Patterns, FormatNumberFinitePattern,
    testing::Values(Pattern{0x0000, 0x8000000000003039ull, "pseudo-denormal with fraction bits"},
                    Pattern{0x8000, 0x8000000000003039ull, "negative pseudo-denormal"},
                    Pattern{0x0000, 0x8000000000000000ull, "pseudo-denormal without fraction bits"},
                    Pattern{0x0000, 0xFFFFFFFFFFFFFFFFull, "largest pseudo-denormal"},
                    Pattern{0x0000, 0xC90FDAA22168C235ull, "pseudo-denormal with many fraction bits"},
                    Pattern{0x0000, 0x0000000000000001ull, "smallest denormal"},
                    Pattern{0x0000, 0x7FFFFFFFFFFFFFFFull, "largest denormal"},
                    Pattern{0x8000, 0x0000000000003039ull, "negative denormal"},
                    Pattern{0x0001, 0x8000000000000000ull, "smallest normal"},
                    Pattern{0x3FFF, 0xC000000000000000ull, "one and a half"},
                    Pattern{0x7FFE, 0xFFFFFFFFFFFFFFFFull, "largest normal"}));

// The digits the fuzzer found wrong, pinned as text: the pseudo-denormal
// 0000:8000000000003039 had come out as "4,49999882210891E-4947", the digits
// of its fraction bits alone.
TEST(FormatNumber, PseudoDenormalWithFractionBits) {
    EXPECT_EQ(FormatNumber(Pattern{0x0000, 0x8000000000003039ull, ""}.Value(), ','), "3,3621031431121E-4932");
    EXPECT_EQ(FormatNumber(Pattern{0x8000, 0x8000000000003039ull, ""}.Value(), '.'), "-3.3621031431121E-4932");
}

#endif  // the x87 layout

TEST(FormatNumber, UsesTheSeparatorGiven) {
    EXPECT_EQ(FormatNumber(0.524557531710824L, '.'), "0.524557531710824");
    EXPECT_EQ(FormatNumber(1.5e20L, '.'), "1.5E20");
    EXPECT_EQ(FormatNumber(-0.0001L, '.'), "-0.0001");
}

// Values that are not doubles take another conversion path; both must give
// the digits MPFR gives.
TEST(FormatNumber, MatchesTheReferenceOverRandomExtendedAndDoubleValues) {
    std::mt19937_64 random(20240601);
    std::uniform_int_distribution<int> exponent(-16440, 16380);
    int mismatches = 0;
    for (int i = 0; i < 20000; ++i) {
        const auto significand = static_cast<long double>(random() | (1ull << 63));
        long double value = reference::ToExtended(std::ldexp(significand, exponent(random) - 63));
        if (i % 2) value = static_cast<double>(std::ldexp(significand, exponent(random) % 1000 - 63));
        if (i % 3 == 0) value = -value;
        const std::string want = reference::Format(value, ',');
        const std::string got = FormatNumber(value, ',');
        if (got != want && ++mismatches <= 10) ADD_FAILURE() << "got " << got << ", reference " << want;
    }
    EXPECT_EQ(mismatches, 0);
}

}  // namespace
