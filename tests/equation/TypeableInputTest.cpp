// Every X text the field can hold when typed: one to five characters, digits
// and at most one comma. Reading each must give the correctly rounded double,
// and Solve must write exactly the reference answer or fail the same way.
// And every short text that only pasting gets into the field: Solve refuses
// it with its message or solves it as the reference solves the correctly
// rounded double of its number. Both sweeps hold also where long double is
// narrower than the extended format and ParseNumber is left out.
#include <gtest/gtest.h>

#include <charconv>
#include <cmath>
#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "MpfrReference.h"
#include "SweptTexts.h"
#include "equation/Equation.h"
#include "tests/support/AcceptedForm.h"
#include "tests/support/BitPatterns.h"
#include "tests/support/CLocale.h"
#include "tests/support/FakeSolveView.h"

namespace {

std::string FailureName(const equation::Exception& e) {
    if (dynamic_cast<const equation::EZeroDivide*>(&e)) return "EZeroDivide";
    if (dynamic_cast<const equation::EInvalidOp*>(&e)) return "EInvalidOp";
    if (dynamic_cast<const equation::EOverflow*>(&e)) return "EOverflow";
    if (dynamic_cast<const equation::EConvertError*>(&e)) return "EConvertError";
    return "equation::Exception";
}

std::string Show(double d) {
    char buffer[32];
    return std::string(buffer, std::to_chars(buffer, buffer + sizeof buffer, d).ptr);
}

struct Mismatches {
    std::size_t count = 0;
    std::string firstFew;
    void Add(const std::string& line) {
        if (++count <= 20) firstFew += "  " + line + "\n";
    }
};

TEST(TypeableInput, EveryTextReadsCorrectlyAndSolvesAsTheReference) {
    const std::vector<std::string> texts = sweep::TypeableTexts();
    // Length n: 10^n texts of digits and n * 10^(n-1) with one comma, n = 1..5.
    ASSERT_EQ(texts.size(), 111'110u + 54'321u);

    Mismatches parsing, evaluating, solving;
    for (std::size_t i = 0; i < texts.size(); i += sweep::Stride()) {
        const std::string& text = texts[i];
        std::string cText = text;
        for (char& c : cText)
            if (c == ',') c = '.';  // a lone "." reads as 0 there too
        const double read = test_support::StrtodInCLocale(cText);
#if EQUATION_HAS_EXTENDED
        const double parsed = static_cast<double>(equation::ParseNumber(text, ','));
        if (test_support::BitsOf(parsed) != test_support::BitsOf(read))
            parsing.Add("'" + text + "': read " + Show(parsed) + ", correctly rounded " + Show(read));
#endif

        const double x = text == "0" ? 1.0 : read;  // Solve's zero rule
        // The stored answer itself, which shows a wrong last bit far more often
        // than its 15 digits do.
        const reference::Result want = reference::Evaluate(x);
        if (want.failure.empty()) {
            const double z = equation::EvaluateEquation(x);
            if (test_support::BitsOf(z) != test_support::BitsOf(want.value))
                evaluating.Add("'" + text + "': z differs in its last bits from the reference");
        }

        const std::string wanted = want.failure.empty() ? reference::Format(want.value, ',') : want.failure;
        test_support::FakeSolveView view;
        view.xText = text;
        view.answer = "previous";
        std::string got;
        try {
            equation::Solve(view, ',');
            got = view.answer;
        } catch (const equation::Exception& e) {
            got = FailureName(e);
            if (view.answer != "previous") solving.Add("'" + text + "': failure changed the answer");
        }
        if (got != wanted) solving.Add("'" + text + "': got " + got + ", reference " + wanted);
    }
    EXPECT_EQ(parsing.count, 0u) << "texts read wrongly, first ones:\n" << parsing.firstFew;
    EXPECT_EQ(evaluating.count, 0u) << "answers unlike the reference, first ones:\n" << evaluating.firstFew;
    EXPECT_EQ(solving.count, 0u) << "texts solved unlike the reference, first ones:\n" << solving.firstFew;
}

// Solve of `text`: the answer, or the failure's name (with the whole message
// for a text that is not a number).
std::string SolveOutcome(const std::string& text) {
    test_support::FakeSolveView view;
    view.xText = text;
    try {
        equation::Solve(view, ',');
        return view.answer;
    } catch (const equation::EConvertError& e) {
        return "EConvertError: " + e.Message();
    } catch (const equation::Exception& e) {
        return FailureName(e);
    }
}

TEST(PastedText, EveryShortTextOfNumberSymbolsSolvesAsTheReference) {
    Mismatches solving;
    std::size_t solved = 0;
    const std::size_t texts = sweep::ForEachShortTextOfNumberSymbols([&](const std::string& text) {
        const std::optional<std::string> decimal = reference::DecimalOf(text, ',');
        std::string wanted;
        if (!decimal) {
            wanted = "EConvertError: '" + text + "' is not a valid floating point value";
        } else {
            // x stored as the correctly rounded double of the number (1 by the
            // zero rule), which overflows beyond double range.
            const double x = text == "0" ? 1.0 : reference::ReadDecimal(*decimal).asDouble;
            const reference::Result want = std::isinf(x) ? reference::Result{0, "EOverflow"} : reference::Evaluate(x);
            wanted = want.failure.empty() ? reference::Format(want.value, ',') : want.failure;
            ++solved;
        }
        const std::string got = SolveOutcome(text);
        if (got != wanted) solving.Add("'" + text + "': got " + got + ", reference " + wanted);
    });
    EXPECT_EQ(texts, 15u + 225 + 3'375 + 50'625 + 759'375);
    EXPECT_GT(solved, 100'000u / sweep::Stride());  // the form holds for a good share of them
    EXPECT_EQ(solving.count, 0u) << "texts solved unlike the reference, first ones:\n" << solving.firstFew;
}

}  // namespace
