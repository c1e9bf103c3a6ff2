// Every X text the field can hold when typed: one to five characters, digits
// and at most one comma. Reading each must give the correctly rounded double,
// and Solve must write exactly the reference answer or fail the same way.
#include <gtest/gtest.h>

#include <charconv>
#include <cstdint>
#include <string>
#include <vector>

#include "MpfrReference.h"
#include "SweptTexts.h"
#include "equation/Equation.h"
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
        const double parsed = static_cast<double>(equation::ParseNumber(text, ','));
        if (test_support::BitsOf(parsed) != test_support::BitsOf(read))
            parsing.Add("'" + text + "': read " + Show(parsed) + ", correctly rounded " + Show(read));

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

}  // namespace
