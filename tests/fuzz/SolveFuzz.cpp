// Solve over a stand-in for the window, under whatever floating-point
// environment the caller has. Input: the separator, four bytes that choose
// the caller's environment (x87 rounding, precision, unmasked traps and
// raised flags; SSE flags, DAZ, FTZ, rounding and unmasked traps), then the
// X text. Properties:
// - the zero rule: a lone "0" becomes "1" with the notice; any other text
//   and the notice stay as they were;
// - the outcome (the answer, or the failure's kind and message) is the one
//   the public functions give step by step under the default environment:
//   ParseNumber, the store as double, EvaluateEquation, FormatNumber;
// - a failure is one of the four kinds and writes no answer at all;
// - the caller's environment comes back exactly as it was.
#include "equation/Equation.h"
#include "tests/fuzz/FuzzCheck.h"
#include "tests/support/FakeSolveView.h"
#include "tests/support/FloatingPointState.h"

#include <cfenv>
#include <cmath>
#include <string>
#include <typeinfo>

namespace {

const std::string kNoticeBefore = "the notice before";
const std::string kAnswerBefore = "the answer before";

struct Outcome {
    std::string answer;   // when it succeeded
    std::string failure;  // the kind and the message otherwise
    bool operator==(const Outcome&) const = default;
    std::string Describe() const { return failure.empty() ? "answer " + fuzz::Escaped(answer) : failure; }
};

std::string Failure(const equation::Exception& e) {
    const char* kind = typeid(e) == typeid(equation::EConvertError) ? "EConvertError"
                       : typeid(e) == typeid(equation::EZeroDivide) ? "EZeroDivide"
                       : typeid(e) == typeid(equation::EInvalidOp)  ? "EInvalidOp"
                       : typeid(e) == typeid(equation::EOverflow)   ? "EOverflow"
                                                                    : nullptr;
    if (kind == nullptr) fuzz::Fail(std::string("a failure of an unknown kind: ") + typeid(e).name());
    return std::string(kind) + ": " + e.what();
}

// Step by step through the public functions, in the default environment.
Outcome StepByStep(const std::string& xText, char separator) {
    try {
        const long double read = equation::ParseNumber(xText, separator);
        const double x = static_cast<double>(read);
        if (std::isinf(x)) throw equation::EOverflow();  // beyond the double range when stored
        return {equation::FormatNumber(equation::EvaluateEquation(x), separator), {}};
    } catch (const equation::Exception& e) {
        return {{}, Failure(e)};
    }
}

// The caller's environment the four bytes choose. Unmasked x87 traps are
// never combined with their flag raised, which would trap at the caller's
// next instruction.
std::fenv_t CallerEnvironment(const std::uint8_t* b) {
    std::fenv_t env;
    std::fesetenv(FE_DFL_ENV);
    std::fegetenv(&env);
    constexpr std::uint16_t kPrecision[] = {0x0000, 0x0200, 0x0300, 0x0300};  // 24, 53, 64, 64 bits
    const std::uint16_t x87Flags = b[1] & 0x3F;
    std::uint16_t x87Unmasked = 0;
    if (b[0] & 0x10) x87Unmasked |= FE_INVALID;
    if (b[0] & 0x20) x87Unmasked |= FE_DIVBYZERO;
    if (b[0] & 0x40) x87Unmasked |= FE_OVERFLOW;
    if (b[0] & 0x80) x87Unmasked |= FE_UNDERFLOW;
    x87Unmasked &= static_cast<std::uint16_t>(~x87Flags);
    env.__control_word =
        static_cast<unsigned short>(0x0040 | (0x3F & ~x87Unmasked) | kPrecision[(b[0] >> 2) & 3] | ((b[0] & 3) << 10));
    env.__status_word = static_cast<unsigned short>((env.__status_word & ~0x3F) | x87Flags);
    std::uint32_t mxcsr = 0x1F80u | (b[2] & 0x3Fu);  // flags
    if (b[2] & 0x40) mxcsr |= 0x0040;                // denormals are zero
    if (b[2] & 0x80) mxcsr |= 0x8000;                // flush to zero
    mxcsr |= (b[3] & 3u) << 13;                      // rounding
    if (b[3] & 0x04) mxcsr &= ~0x0080u;              // invalid unmasked
    if (b[3] & 0x08) mxcsr &= ~0x0200u;              // division by zero unmasked
    if (b[3] & 0x10) mxcsr &= ~0x0400u;              // overflow unmasked
    env.__mxcsr = mxcsr;
    return env;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    if (size < 5) return 0;
    const char separator = static_cast<char>(data[0]);
    const std::string text(reinterpret_cast<const char*>(data) + 5, size - 5);
    const std::fenv_t caller = CallerEnvironment(data + 1);

    test_support::FakeSolveView view;
    view.xText = text;
    view.notice = kNoticeBefore;
    view.answer = kAnswerBefore;
    Outcome outcome;
    // Between setting the caller's environment and taking it back nothing
    // here does arithmetic: it might trap.
    std::fesetenv(&caller);
    const auto before = test_support::FloatingPointState::Current();
    try {
        equation::Solve(view, separator);
        outcome.answer = view.answer;
    } catch (const equation::Exception& e) {
        outcome.failure = Failure(e);
    }
    const auto after = test_support::FloatingPointState::Current();
    std::fesetenv(FE_DFL_ENV);

    const std::string input = "separator " + fuzz::Escaped(std::string_view(&separator, 1)) + ", X text " +
                              fuzz::Escaped(text) + ", caller's environment " + before.Describe();
    fuzz::Check(after == before, input + ": the environment became " + after.Describe());

    const bool zero = text == "0";
    fuzz::Check(view.xText == (zero ? "1" : text), input + ": X text became " + fuzz::Escaped(view.xText));
    fuzz::Check(view.notice == (zero ? std::string(equation::kZeroNotice) : kNoticeBefore),
                input + ": notice became " + fuzz::Escaped(view.notice));
    if (!outcome.failure.empty())
        fuzz::Check(view.answersWritten == 0 && view.answer == kAnswerBefore,
                    input + ": " + outcome.failure + ", yet the answer was written");
    else
        fuzz::Check(view.answersWritten == 1,
                    input + ": the answer written " + std::to_string(view.answersWritten) + " times");

    const Outcome expected = StepByStep(view.xText, separator);
    fuzz::Check(outcome == expected, input + ": " + outcome.Describe() + ", step by step " + expected.Describe());
    return 0;
}
