// Reading X: the accepted form step by step, the exponent's cut-off at 500,
// the limits of extended precision and the exact failure message.
#include <gtest/gtest.h>

#include <cfloat>
#include <cmath>
#include <string>

#include "CLocale.h"
#include "equation/Equation.h"

namespace {

using equation::EConvertError;
using equation::ParseNumber;

struct Accepted {
    const char* text;
    char separator;
    const char* cText;  // the same number as the C library reads it in the "C" locale
};

void PrintTo(const Accepted& c, std::ostream* out) {
    *out << "'" << c.text << "' with separator '" << c.separator << "'";
}

class ParseNumberAccepts : public testing::TestWithParam<Accepted> {};

TEST_P(ParseNumberAccepts, ToTheCorrectlyRoundedDouble) {
    const Accepted& c = GetParam();
    const double expected = StrtodInCLocale(c.cText);
    const long double value = ParseNumber(c.text, c.separator);
    EXPECT_EQ(static_cast<double>(value), expected) << "'" << c.text << "'";
    EXPECT_EQ(std::signbit(value), std::signbit(expected)) << "'" << c.text << "'";
}

INSTANTIATE_TEST_SUITE_P(
    Forms, ParseNumberAccepts,
    testing::Values(
        // spaces (character 32 only), before and after
        Accepted{"   12", ',', "12"}, Accepted{"12   ", ',', "12"}, Accepted{"  1,5  ", ',', "1.5"},
        // sign
        Accepted{"+7", ',', "7"}, Accepted{"-7", ',', "-7"}, Accepted{"-0", ',', "-0"}, Accepted{" -,5", ',', "-0.5"},
        // digits and the separator: either side may be empty, not both
        Accepted{"0012", ',', "12"}, Accepted{"1,", ',', "1"}, Accepted{",25", ',', "0.25"}, Accepted{",", ',', "0"},
        Accepted{"-,", ',', "-0"}, Accepted{"3.75", '.', "3.75"}, Accepted{"0,1", ',', "0.1"},
        Accepted{"12345,6789", ',', "12345.6789"},
        // more digits than an extended significand holds
        Accepted{"123456789012345678901234567890", ',', "123456789012345678901234567890"},
        Accepted{"0,000000000000000000000000000000123456789012345678901", ',',
                 "0.000000000000000000000000000000123456789012345678901"},
        Accepted{"9007199254740993", ',', "9007199254740993"},  // 2^53 + 1: a tie, to even
        // just above that tie: rounding to extended first would land on it
        Accepted{"9007199254740993,0000000001", ',', "9007199254740993.0000000001"},
        // exponent: either letter, optional sign, digits optional
        Accepted{"1E3", ',', "1e3"}, Accepted{"1e3", ',', "1e3"}, Accepted{"1E+3", ',', "1e3"},
        Accepted{"15E-1", ',', "1.5"}, Accepted{"1E", ',', "1"}, Accepted{"1e-", ',', "1"}, Accepted{",E5", ',', "0"},
        Accepted{"2,5E-3  ", ',', "2.5e-3"}, Accepted{"1E0000000300", ',', "1e300"},
        Accepted{"1,7976931348623157E308", ',', "1.7976931348623157e308"},
        Accepted{"4,9406564584124654E-324", ',', "4.9406564584124654e-324"}));

// Exponents beyond 27 are scaled approximately: right to a few units in the
// last place of extended precision.
struct Scaled {
    const char* text;
    const char* cText;
};

void PrintTo(const Scaled& c, std::ostream* out) {
    *out << "'" << c.text << "'";
}

class ParseNumberScales : public testing::TestWithParam<Scaled> {};

TEST_P(ParseNumberScales, WithinAFewUnitsInTheLastPlace) {
    const long double expected = StrtoldInCLocale(GetParam().cText);
    const long double value = ParseNumber(GetParam().text, ',');
    EXPECT_LT(std::fabs(value / expected - 1.0L), 1e-17L) << GetParam().text;
}

INSTANTIATE_TEST_SUITE_P(Exponents, ParseNumberScales,
                         testing::Values(Scaled{"1E499", "1e499"}, Scaled{"1E0500", "1e500"},
                                         Scaled{"1E999", "1e999"}, Scaled{"3,3E-4000", "3.3e-4000"},
                                         Scaled{"1E4932", "1e4932"}, Scaled{"1,1E4932", "1.1e4932"}));

TEST(ParseNumber, ExponentDigitsStopOnceTheExponentReaches500) {
    // Digits are taken while the exponent read so far is below 500: at most
    // 4999, and a digit after that is not part of the number.
    EXPECT_EQ(ParseNumber("1E-4999", ','), 0.0L);      // 4, 49, 499, 4999: read, and far too small
    EXPECT_EQ(ParseNumber("1E-0004999", ','), 0.0L);   // leading zeros keep it below 500
    EXPECT_THROW(ParseNumber("1E-5000", ','), EConvertError);  // 500 reached, the last 0 is left over
    EXPECT_THROW(ParseNumber("1E50000", ','), EConvertError);
    EXPECT_THROW(ParseNumber("0E5000", ','), EConvertError);
    EXPECT_THROW(ParseNumber("1E4999", ','), EConvertError);   // read whole, but too large
}

TEST(ParseNumber, BeyondExtendedRangeFailsAndBelowItBecomesSubnormalOrZero) {
    EXPECT_THROW(ParseNumber("1,2E4932", ','), EConvertError);  // just above the largest extended value
    EXPECT_THROW(ParseNumber("1E5000", ','), EConvertError);
    EXPECT_THROW(ParseNumber("-2E4940", ','), EConvertError);

    const long double subnormal = ParseNumber("1E-4940", ',');
    EXPECT_GT(subnormal, 0.0L);
    EXPECT_LT(subnormal, LDBL_MIN);
    EXPECT_EQ(ParseNumber("1E-4960", ','), 0.0L);
    EXPECT_EQ(ParseNumber("0,0000000000000000000001E-4940", ','), 0.0L);
    // Within extended but not double: reading succeeds, only storing x fails.
    EXPECT_GT(ParseNumber("2E308", ','), static_cast<long double>(DBL_MAX));
}

TEST(ParseNumber, RefusesEveryOtherFormWithTheWholeTextInTheMessage) {
    const char* const refused[] = {
        "",          // empty
        " ",         // spaces only
        "+",         // sign only
        "-",
        "E5",        // no digits before the exponent
        "+E1",
        "1,5,",      // a second separator
        "1,,5",
        "1.5",       // a separator other than the one given
        "1 5",       // a space inside
        "\t1",       // a tab is not a space
        "1\n",
        "--1",
        "+-1",
        "1a",
        "0x10",
        "1E5E",
        "1E+-5",
        "1E5,",
        "Х",         // Cyrillic Ha, two bytes of UTF-8
        "1 Х ",
        "inf",
        "nan",
    };
    for (const char* text : refused) {
        try {
            ParseNumber(text, ',');
            ADD_FAILURE() << "'" << text << "' was accepted";
        } catch (const EConvertError& e) {
            EXPECT_EQ(std::string(e.what()), "'" + std::string(text) + "' is not a valid floating point value");
        }
    }
    EXPECT_THROW(ParseNumber("1,5", '.'), EConvertError);
}

TEST(ParseNumber, MessageShowsTheTextUnchanged) {
    try {
        ParseNumber("  <b>1,5</b> ", ',');
        FAIL();
    } catch (const EConvertError& e) {
        EXPECT_STREQ(e.what(), "'  <b>1,5</b> ' is not a valid floating point value");
    }
}

TEST(ParseNumber, IgnoresTheProcessLocale) {
    // A process locale with a decimal comma must change nothing: the separator
    // is the one passed in.
    for (const char* name : {"ru_RU.UTF-8", "de_DE.UTF-8", "fr_FR.UTF-8"}) {
        ScopedProcessLocale locale(name);
        if (!locale.Active()) continue;
        EXPECT_EQ(ParseNumber("1,5", ','), 1.5L) << name;
        EXPECT_EQ(ParseNumber("1.5", '.'), 1.5L) << name;
        EXPECT_THROW(ParseNumber("1.5", ','), EConvertError) << name;
        EXPECT_EQ(equation::FormatNumber(1.5L, '.'), "1.5") << name;
        EXPECT_EQ(equation::FormatNumber(1.5L, ','), "1,5") << name;
        return;
    }
    GTEST_SKIP() << "no locale with a decimal comma installed";
}

}  // namespace
