// A SolveView over three strings, standing in for the window's fields.
#pragma once

#include <string>
#include <string_view>

#include "equation/Equation.h"

struct FakeSolveView : equation::SolveView {
    std::string xText;
    std::string notice;
    std::string answer;

    std::string XText() const override { return xText; }
    void SetXText(std::string_view text) override { xText = text; }
    void SetNotice(std::string_view text) override { notice = text; }
    void SetAnswer(std::string_view text) override { answer = text; }
};
