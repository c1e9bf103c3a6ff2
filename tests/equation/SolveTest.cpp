// The Solve command over a stand-in for the window's three fields.
#include <gtest/gtest.h>

#include <optional>
#include <string>
#include <vector>

#include "equation/Equation.h"
#include "tests/support/FakeSolveView.h"
#include "tests/support/KnownAnswers.h"

namespace {

using equation::kZeroNotice;
using equation::Solve;
using test_support::FakeSolveView;

constexpr const char* kPreviousAnswer = "previous answer";

struct SolveCase {
    const char* xText;
    const char* xAfter;
    bool notice;                        // the zero notice is shown afterwards
    std::optional<std::string> answer;  // none: Solve fails and the answer stays
    const char* message;
};

// Solve of a text the tests' table knows the answer for.
SolveCase Known(const char* xText, const char* xAfter, bool notice = false) {
    return {xText, xAfter, notice, test_support::AnswerFor(xAfter), ""};
}

void PrintTo(const SolveCase& c, std::ostream* out) { *out << "X text '" << c.xText << "'"; }

class SolveWith : public testing::TestWithParam<SolveCase> {};

TEST_P(SolveWith, AComma) {
    const SolveCase& c = GetParam();
    FakeSolveView view;
    view.xText = c.xText;
    view.answer = kPreviousAnswer;
    std::string message;
    try {
        Solve(view, ',');
    } catch (const equation::Exception& e) {
        message = e.what();
    }
    EXPECT_EQ(view.xText, c.xAfter);
    EXPECT_EQ(view.notice, c.notice ? std::string(kZeroNotice) : "");
    EXPECT_EQ(view.answer, c.answer.value_or(kPreviousAnswer));
    EXPECT_EQ(message, c.message);
}

INSTANTIATE_TEST_SUITE_P(
    Texts, SolveWith,
    testing::Values(Known("1", "1"), Known("0", "1", /*notice=*/true), Known("0,5", "0,5"), Known("0,1", "0,1"),
                    Known("0,001", "0,001"), Known("0,25", "0,25"), Known("99999", "99999"), Known("1,5", "1,5"),
                    // zero from any text but the single character "0" divides by zero
                    SolveCase{"00", "00", false, std::nullopt, "Floating point division by zero"},
                    SolveCase{"0,0", "0,0", false, std::nullopt, "Floating point division by zero"},
                    SolveCase{"0,", "0,", false, std::nullopt, "Floating point division by zero"},
                    SolveCase{",", ",", false, std::nullopt, "Floating point division by zero"},
                    SolveCase{" 0", " 0", false, std::nullopt, "Floating point division by zero"},
                    SolveCase{"", "", false, std::nullopt, "'' is not a valid floating point value"},
                    SolveCase{"1.5", "1.5", false, std::nullopt, "'1.5' is not a valid floating point value"},
                    // only pasting gets these into the field (the answer for 1E-99 checked
                    // against a 50-digit decimal evaluation of the formula)
                    SolveCase{"-1", "-1", false, std::nullopt, "Invalid floating point operation"},
                    SolveCase{"2E308", "2E308", false, std::nullopt, "Floating point overflow"},
                    SolveCase{"1E-99", "1E-99", false, "1,65879656400221E82", ""},
                    SolveCase{"1E-300", "1E-300", false, std::nullopt, "Floating point overflow"}));

TEST(Solve, TheZeroNoticeStaysUntilCleared) {
    FakeSolveView view;
    view.xText = "0";
    Solve(view, ',');
    view.xText = "2";
    Solve(view, ',');
    EXPECT_EQ(view.notice, kZeroNotice);
    EXPECT_EQ(view.answer, test_support::AnswerFor("2"));
}

// A field that gives back "0" once and then another text, to show that the
// text is read again after the zero rule and that a failure after it keeps
// what the rule changed.
struct ScriptedView : FakeSolveView {
    std::vector<std::string> reads;
    std::string XText() const override {
        const std::string text = reads.at(next);
        if (next + 1 < reads.size()) ++next;
        return text;
    }
    mutable std::size_t next = 0;
};

TEST(Solve, AFailureAfterTheZeroRuleKeepsItsChangesAndTheAnswer) {
    ScriptedView view;
    view.reads = {"0", "abc"};
    view.answer = kPreviousAnswer;
    EXPECT_THROW(Solve(view, ','), equation::EConvertError);
    EXPECT_EQ(view.xText, "1");
    EXPECT_EQ(view.notice, kZeroNotice);
    EXPECT_EQ(view.answer, kPreviousAnswer);
}

TEST(Solve, WithAFullStopSeparator) {
    FakeSolveView view;
    view.xText = "1";
    Solve(view, '.');
    EXPECT_EQ(view.answer, test_support::AnswerFor("1", '.'));
    view.xText = "1.5";
    Solve(view, '.');
    EXPECT_EQ(view.answer, test_support::AnswerFor("1,5", '.'));
    view.xText = "1,5";
    EXPECT_THROW(Solve(view, '.'), equation::EConvertError);
    EXPECT_EQ(view.answer, test_support::AnswerFor("1,5", '.'));
}

}  // namespace
