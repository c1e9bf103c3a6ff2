// The Solve command over a stand-in for the window's three fields.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "equation/Equation.h"
#include "tests/support/FakeSolveView.h"

namespace {

using equation::kZeroNotice;
using equation::Solve;
using test_support::FakeSolveView;

constexpr const char* kPreviousAnswer = "previous answer";

struct SolveCase {
    const char* xText;
    const char* xAfter;
    bool notice;         // the zero notice is shown afterwards
    const char* answer;  // nullptr: Solve fails and the answer stays
    const char* message;
};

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
    EXPECT_EQ(view.answer, c.answer ? c.answer : kPreviousAnswer);
    EXPECT_EQ(message, c.message);
}

INSTANTIATE_TEST_SUITE_P(
    Texts, SolveWith,
    testing::Values(SolveCase{"1", "1", false, "0,524557531710824", ""},
                    SolveCase{"0", "1", true, "0,524557531710824", ""}, SolveCase{"0,5", "0,5", false, "0", ""},
                    SolveCase{"0,1", "0,1", false, "3,07978064348315", ""},
                    SolveCase{"0,001", "0,001", false, "165,658409735119", ""},
                    SolveCase{"0,25", "0,25", false, "1,04911506342165", ""},
                    SolveCase{"99999", "99999", false, "0,122220972126547", ""},
                    SolveCase{"1,5", "1,5", false, "0,593932478760226", ""},
                    // zero from any text but the single character "0" divides by zero
                    SolveCase{"00", "00", false, nullptr, "Floating point division by zero"},
                    SolveCase{"0,0", "0,0", false, nullptr, "Floating point division by zero"},
                    SolveCase{"0,", "0,", false, nullptr, "Floating point division by zero"},
                    SolveCase{",", ",", false, nullptr, "Floating point division by zero"},
                    SolveCase{" 0", " 0", false, nullptr, "Floating point division by zero"},
                    SolveCase{"", "", false, nullptr, "'' is not a valid floating point value"},
                    SolveCase{"1.5", "1.5", false, nullptr, "'1.5' is not a valid floating point value"},
                    // only pasting gets these into the field (the answer for 1E-99 checked
                    // against a 50-digit decimal evaluation of the formula)
                    SolveCase{"-1", "-1", false, nullptr, "Invalid floating point operation"},
                    SolveCase{"2E308", "2E308", false, nullptr, "Floating point overflow"},
                    SolveCase{"1E-99", "1E-99", false, "1,65879656400221E82", ""},
                    SolveCase{"1E-300", "1E-300", false, nullptr, "Floating point overflow"}));

TEST(Solve, TheZeroNoticeStaysUntilCleared) {
    FakeSolveView view;
    view.xText = "0";
    Solve(view, ',');
    view.xText = "2";
    Solve(view, ',');
    EXPECT_EQ(view.notice, kZeroNotice);
    EXPECT_EQ(view.answer, "0,612372435695795");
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
    EXPECT_EQ(view.answer, "0.524557531710824");
    view.xText = "1.5";
    Solve(view, '.');
    EXPECT_EQ(view.answer, "0.593932478760226");
    view.xText = "1,5";
    EXPECT_THROW(Solve(view, '.'), equation::EConvertError);
    EXPECT_EQ(view.answer, "0.593932478760226");
}

}  // namespace
