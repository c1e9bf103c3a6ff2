// A SolveView over three strings, standing in for the window's fields; it
// also counts how often the answer was written.
#pragma once

#include <string>
#include <string_view>

#include "equation/Equation.h"

namespace test_support {

struct FakeSolveView : equation::SolveView {
    std::string xText;
    std::string notice;
    std::string answer;
    int answersWritten = 0;

    std::string XText() const override { return xText; }
    void SetXText(std::string_view text) override { xText = text; }
    void SetNotice(std::string_view text) override { notice = text; }
    void SetAnswer(std::string_view text) override {
        answer = text;
        ++answersWritten;
    }
};

}  // namespace test_support
