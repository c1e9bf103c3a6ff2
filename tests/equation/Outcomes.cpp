// What one side of the arithmetic makes of every text the sweeps go through
// and of a spread of doubles, one line each, for the comparison of the two
// sides (compare_outcomes.sh): built once against each.
//   text <TAB> ParseNumber's extended value <TAB> x stored <TAB> z <TAB> Solve's answer or failure
//   x <TAB> EvaluateEquation's z or failure
// Values are written exactly (%La, and the bits of each double), failures as
// their kind and message.
#include <cfloat>
#include <cinttypes>
#include <cmath>
#include <cstdio>
#include <cstring>
#include <limits>
#include <random>
#include <string>
#include <typeinfo>
#include <vector>

#include "SweptTexts.h"
#include "equation/Equation.h"
#include "tests/support/BitPatterns.h"
#include "tests/support/FakeSolveView.h"
#include "tests/support/KnownAnswers.h"

namespace {

std::string Failure(const equation::Exception& e) {
    const char* kind = typeid(e) == typeid(equation::EConvertError) ? "EConvertError"
                       : typeid(e) == typeid(equation::EZeroDivide) ? "EZeroDivide"
                       : typeid(e) == typeid(equation::EInvalidOp)  ? "EInvalidOp"
                       : typeid(e) == typeid(equation::EOverflow)   ? "EOverflow"
                                                                    : "unknown";
    return std::string(kind) + ": " + e.Message();
}

std::string Bits(double value) {
    char text[24];
    std::snprintf(text, sizeof text, "%016" PRIx64, test_support::BitsOf(value));
    return text;
}

std::string Exactly(long double value) {
    char text[64];
    std::snprintf(text, sizeof text, "%La", value);
    return text;
}

std::string ZOf(double x) {
    try {
        return Bits(equation::EvaluateEquation(x));
    } catch (const equation::Exception& e) {
        return Failure(e);
    }
}

void Text(const std::string& text, char separator) {
    std::string read = "-", stored = "-", z = "-";
    try {
        const long double value = equation::ParseNumber(text, separator);
        read = Exactly(value);
        const double x = static_cast<double>(value);
        stored = Bits(x);
        if (!std::isinf(x)) z = ZOf(text == "0" ? 1.0 : x);
    } catch (const equation::Exception& e) {
        read = Failure(e);
    }
    test_support::FakeSolveView view;
    view.xText = text;
    std::string answer;
    try {
        equation::Solve(view, separator);
        answer = view.answer;
    } catch (const equation::Exception& e) {
        answer = Failure(e);
    }
    std::printf("%s\t%s\t%s\t%s\t%s\n", text.c_str(), read.c_str(), stored.c_str(), z.c_str(), answer.c_str());
}

}  // namespace

int main() {
    const std::vector<std::string> typeable = sweep::TypeableTexts();
    for (std::size_t i = 0; i < typeable.size(); i += sweep::Stride()) Text(typeable[i], ',');
    sweep::ForEachShortTextOfNumberSymbols([](const std::string& text) { Text(text, ','); });
    for (const test_support::KnownAnswer& known : test_support::KnownAnswers()) {
        Text(known.x, ',');
        std::string fullStop = known.x;
        for (char& c : fullStop)
            if (c == ',') c = '.';
        Text(fullStop, '.');
    }
    // Texts that take the long way: many digits, large powers of ten, values
    // halfway between two doubles, the ends of both ranges.
    for (const char* text : {"123456789012345678901234567890",
                             "9007199254740993",
                             "9007199254740993,0000000001",
                             "18446744073709551617",
                             "5902958103587056517e2",
                             "1E126",
                             "7E289",
                             "1E-4931",
                             "2E-4950",
                             "1E4932",
                             "1,18973149535723176502E4932",
                             "1,2E4932",
                             "1,797693134862315807937289E308",
                             "1,7976931348623159E308",
                             "2,470328229206232720882844E-324",
                             "2,470328229206232720882843E-324",
                             "1E-99",
                             "1E-300",
                             "2E308",
                             "-1"})
        Text(text, ',');

    // The public functions over special operands, which no text reaches.
    const long double special[] = {0.0L,
                                   -0.0L,
                                   1.0L,
                                   -1.0L,
                                   2.0L,
                                   -2.0L,
                                   0.5L,
                                   3.5L,
                                   0x1p-16445L,
                                   0xf.fffffffffffffffp+16380L,
                                   INFINITY,
                                   -INFINITY,
                                   std::numeric_limits<long double>::quiet_NaN()};
    for (const long double base : special) {
        std::printf("%s\t%s\n", Exactly(base).c_str(), equation::FormatNumber(base, ',').c_str());
        for (const long double exponent : special) {
            std::string result;
            try {
                result = Exactly(equation::RaiseToPower(base, exponent));
            } catch (const equation::Exception& e) {
                result = Failure(e);
            }
            std::printf("%s ^ %s\t%s\n", Exactly(base).c_str(), Exactly(exponent).c_str(), result.c_str());
        }
    }

    // Doubles across the whole range, by their bits: z in every binade, and
    // the failures of the tiny ones.
    std::mt19937_64 random(26);
    const int stride = static_cast<int>(sweep::Stride());
    for (int i = 0; i < 200'000 / stride; ++i) {
        std::uint64_t bits = random() & 0x7FFFFFFFFFFFFFFFull;
        if ((bits >> 52) == 0x7FF) bits &= ~(1ull << 62);  // finite
        double x;
        std::memcpy(&x, &bits, sizeof x);
        std::printf("%s\t%s\n", Bits(x).c_str(), ZOf(x).c_str());
    }
    // And more of them where answers are shown in fixed notation, around 1.
    std::uniform_real_distribution<double> near(-20, 20);
    for (int i = 0; i < 300'000 / stride; ++i) {
        const double x = std::exp2(near(random));
        std::printf("%s\t%s\n", Bits(x).c_str(), ZOf(x).c_str());
    }
    return 0;
}
