// Reading X: the accepted form step by step, every short text against MPFR,
// the exponent's cut-off at 500, the limits of extended precision and the
// exact failure message.
#include <gtest/gtest.h>

#include <cfenv>
#include <cfloat>
#include <cmath>
#include <cstdint>
#include <cstdio>
#include <optional>
#include <string>
#include <string_view>

#include "MpfrReference.h"
#include "SweptTexts.h"
#include "equation/Equation.h"
#include "tests/support/AcceptedForm.h"
#include "tests/support/BitPatterns.h"
#include "tests/support/CLocale.h"
#include "tests/support/FakeSolveView.h"
#include "tests/support/FloatingPointState.h"

namespace {

using equation::EConvertError;
using equation::ParseNumber;
using reference::DecimalOf;
using test_support::BitsOf;
using test_support::FakeSolveView;
using test_support::ScopedProcessLocale;
using test_support::StrtodInCLocale;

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

std::string Show(long double value) {
    char text[48];
    std::snprintf(text, sizeof text, "%.21Lg", value);
    return text;
}

// The two properties of every accepted text: stored as double it is the
// correctly rounded double of its decimal number (or infinite, which the
// store reports as overflow, beyond double range), and in extended precision
// it is within one unit in the last place.
struct Reading {
    bool storedWrongly = false;
    bool extendedWrongly = false;
    std::string how;  // empty when both hold
};

Reading Check(std::string_view text, long double value, const std::string& decimal) {
    const reference::DecimalReading exact = reference::ReadDecimal(decimal);
    Reading r;
    const double stored = static_cast<double>(value);
    r.storedWrongly = BitsOf(stored) != BitsOf(exact.asDouble);
    r.extendedWrongly = !reference::IsFaithful(value, exact);
    if (r.storedWrongly) r.how += "stored as " + Show(stored) + " instead of " + Show(exact.asDouble) + "; ";
    if (r.extendedWrongly)
        r.how += "extended " + Show(value) + " is more than one unit in the last place from " + Show(exact.extended);
    if (!r.how.empty()) r.how = "'" + std::string(text) + "': " + r.how;
    return r;
}

// Texts too long for the exhaustive test below: large powers of ten, many
// digits, and values whose nearest extended lies halfway between two doubles
// (rounded once more to double it would go the wrong way).
struct Text {
    const char* text;
};

void PrintTo(const Text& t, std::ostream* out) {
    const std::string_view text = t.text;
    if (text.size() <= 40)
        *out << "'" << text << "'";
    else
        *out << "'" << text.substr(0, 24) << "...' (" << text.size() << " characters)";
}

class ParseNumberReads : public testing::TestWithParam<Text> {};

TEST_P(ParseNumberReads, TheCorrectlyRoundedDoubleAndExtendedWithinAnUlp) {
    const char* text = GetParam().text;
    const std::optional<std::string> decimal = DecimalOf(text, ',');
    ASSERT_TRUE(decimal) << text;
    EXPECT_EQ(Check(text, ParseNumber(text, ','), *decimal).how, "");
}

INSTANTIATE_TEST_SUITE_P(
    Texts, ParseNumberReads,
    testing::Values(
        // large powers of ten, which no product of extended values gives exactly
        Text{"1E126"}, Text{"2E126"}, Text{"37E46"}, Text{"5E125"}, Text{"7E289"}, Text{"-7E289"}, Text{"1E-126"},
        Text{"37E-46"}, Text{"1E308"}, Text{"1E-308"},
        // near both ends of extended precision, where the power of ten is largest
        Text{"1E499"}, Text{"1E0500"}, Text{"1E999"}, Text{"1E4932"}, Text{"1,1E4932"},
        Text{"1,18973149535723176502E4932"}, Text{"3,3E-4000"}, Text{"1E-4931"}, Text{"2E-4950"},
        Text{"4,9406564584124654E-324"},
        // more digits than 19, with and without a power of ten
        Text{"123456789012345678901234567890E-40"}, Text{"0,000000000000000000000000000000123456789012345678901"},
        Text{"18446744073709551617"},  // 2^64 + 1: halfway between two extended values
        // just below 2^69, nearer to it than to 2^69 - 2^5: rounded to odd, the
        // largest significand one binade down (0xf.fffffffffffffffp+65), not a
        // power of two
        Text{"5902958103587056517e2"},
        // halfway between two doubles, exactly: to the even one
        Text{"9007199254740993"},
        // 2^-1075 written out, halfway between 0 and the smallest subnormal double
        Text{"2,47032822920623272088284396434110686182529901307162382212792841250337753635104375932649918180817996"
             "1898982823477228588654633283551779698981993873980053909390631503565951557022639229085839244910518443"
             "5931802849936536152500319370457678249219365623669863658480757001585769269903706311928279558551332927"
             "8343384093519780155312465972635795746227664652728272200563740064854999770965994704540208281662262378"
             "5739345073633900796776193057750674017632467360096895134053553745851666113422376667860416215968046191"
             "4467291840300530057530849048765391711386591646239524912623653881879636239373280423891018672348497668"
             "2350898633885879256283027559956575244555072551893136908362547791869486679949683240497058210285131854"
             "51396213837722826145437693412532098591327667236328125E-324"},
        // just beside a point halfway between two doubles, where the nearest
        // extended is that point: the double on the number's side
        Text{"9007199254740993,0000000001"}, Text{"9007199254740994,9999999999"}, Text{"-9007199254740994,9999999999"},
        Text{"1,797693134862315807937289E308"},   // just below the point where double overflows
        Text{"2,470328229206232720882844E-324"},  // just above half the smallest subnormal double
        Text{"-2,470328229206232720882844E-324"}, Text{"2,470328229206232720882843E-324"},
        Text{"7,410984687618698162648531E-324"},  // just below three halves of it
        // a long run of zeros against a large exponent
        Text{"0,0000000000000000000000000000000000000000000000000000000000000000000000000000000000000000000000001"
             "E4999"}));

TEST(ParseNumber, OnlyAValueBeyondDoubleRangeOverflowsWhenStored) {
    // Just below the point halfway between the largest double and 2^1024 the
    // nearest extended value is that very point, which rounds to 2^1024 (to
    // even) and so overflows; the number itself rounds to the largest double.
    const reference::Result largest = reference::Evaluate(DBL_MAX);
    ASSERT_EQ(largest.failure, "");
    FakeSolveView view;
    view.xText = "1,797693134862315807937289E308";
    equation::Solve(view, ',');
    EXPECT_EQ(view.answer, reference::Format(largest.value, ','));

    // The point itself, and beyond it, are too large for double.
    const char* const tooLarge[] = {
        // 2^1024 - 2^970 written out
        "1,7976931348623158079372897140530341507993413271003782693617377898044496829276475094664901"
        "797758720709633028641669288791094655554785194040263065748867150582068190890200070838367627"
        "385484581771153176447573027006985557136695962284291481986083493647529271907416844436551070"
        "4342711559699508093042880177904174497792E308",
        "1,7976931348623159E308", "1E309"};
    for (const char* text : tooLarge) {
        view.xText = text;
        EXPECT_THROW(equation::Solve(view, ','), equation::EOverflow) << text;
    }
}

// Every text of one to five characters over the symbols a number is written
// with: accepted exactly when of the accepted form (none is too large), and
// then read as Check wants.
TEST(ParseNumber, EveryShortTextOfNumberSymbols) {
    std::size_t compared = 0;
    std::size_t wronglyAccepted = 0, wronglyRefused = 0, storedWrongly = 0, extendedWrongly = 0;
    std::size_t shown = 0;
    std::string firstFew;
    const auto show = [&](const std::string& line) {
        if (++shown <= 12) firstFew += "  " + line + "\n";
    };
    const std::size_t texts = sweep::ForEachShortTextOfNumberSymbols([&](const std::string& text) {
        const std::optional<std::string> decimal = DecimalOf(text, ',');
        std::optional<long double> value;
        try {
            value = ParseNumber(text, ',');
        } catch (const EConvertError& e) {
            if (e.Message() != "'" + text + "' is not a valid floating point value")
                show("'" + text + "': message " + e.Message());
        }
        if (!decimal) {
            if (value) {
                ++wronglyAccepted;
                show("'" + text + "': not of the accepted form, read");
            }
            return;
        }
        if (!value) {
            ++wronglyRefused;
            show("'" + text + "': refused");
            return;
        }
        ++compared;
        const Reading r = Check(text, *value, *decimal);
        storedWrongly += r.storedWrongly;
        extendedWrongly += r.extendedWrongly;
        if (!r.how.empty()) show(r.how);
    });
    EXPECT_EQ(texts, 15u + 225 + 3'375 + 50'625 + 759'375);
    EXPECT_GT(compared, 100'000u / sweep::Stride());  // the form holds for a good share of them
    EXPECT_EQ(shown, 0u) << wronglyAccepted << " accepted and " << wronglyRefused << " refused wrongly; of " << compared
                         << " numbers read, " << storedWrongly << " stored wrongly and " << extendedWrongly
                         << " more than a unit out in extended; first ones:\n"
                         << firstFew;
}

TEST(ParseNumber, ExponentDigitsStopOnceTheExponentReaches500) {
    // Digits are taken while the exponent read so far is below 500: at most
    // 4999, and a digit after that is not part of the number.
    EXPECT_EQ(ParseNumber("1E-4999", ','), 0.0L);              // 4, 49, 499, 4999: read, and far too small
    EXPECT_EQ(ParseNumber("1E-0004999", ','), 0.0L);           // leading zeros keep it below 500
    EXPECT_THROW(ParseNumber("1E-5000", ','), EConvertError);  // 500 reached, the last 0 is left over
    EXPECT_THROW(ParseNumber("1E50000", ','), EConvertError);
    EXPECT_THROW(ParseNumber("0E5000", ','), EConvertError);
    EXPECT_THROW(ParseNumber("1E4999", ','), EConvertError);  // read whole, but too large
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
        "",   // empty
        " ",  // spaces only
        "+",  // sign only
        "-",
        "E5",  // no digits before the exponent
        "+E1",
        "1,5,",  // a second separator
        "1,,5",
        "1.5",  // a separator other than the one given
        "1 5",  // a space inside
        "\t1",  // a tab is not a space
        "1\n",  "--1", "+-1", "1a", "0x10", "1E5E", "1E+-5", "1E5,",
        "Х",  // Cyrillic Ha, two bytes of UTF-8
        "1 Х ", "inf", "nan",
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

TEST(ParseNumber, LeavesTheFloatingPointEnvironmentAsItWas) {
    // The C library's conversions, which read what the extended arithmetic
    // cannot, raise flags of their own (strtod's in SSE): none may reach the
    // caller, nor trap when the caller has unmasked the traps.
    const auto current = [] { return test_support::FloatingPointState::Current().ControlsAndFlags(); };
    std::fenv_t saved;
    std::fegetenv(&saved);
    for (const bool trapping : {false, true}) {
        std::fesetenv(FE_DFL_ENV);
        // Where the hardware has no traps (most arm64 processors), only the flags count.
        if (trapping && feenableexcept(FE_ALL_EXCEPT) == -1) continue;
        for (const char* text : {"1E126", "1E4932", "1E4999", "1E-4940", "1E-4960", "12,5", "x"}) {
            const auto before = current();
            try {
                ParseNumber(text, ',');
            } catch (const EConvertError&) {
            }
            const auto after = current();
            EXPECT_TRUE(after == before) << text << (trapping ? " with traps unmasked" : "");
        }
    }
    std::fesetenv(&saved);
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
