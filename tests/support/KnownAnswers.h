// The window's answers for some X texts, from the table the tests share
// (known_answers.txt beside this file): for the tests that only need a known
// answer. tests/equation checks each against the MPFR model of the equation.
#pragma once

#include <string>
#include <string_view>
#include <vector>

namespace test_support {

struct KnownAnswer {
    std::string x;       // as the X field holds it, with a comma
    std::string answer;  // as a comma locale writes it
};

// Every line of the table, in its order.
const std::vector<KnownAnswer>& KnownAnswers();

// The answer for `x`, one of the table's X texts, written with `separator`.
// Ends the test program, naming `x`, when the table has no such line.
std::string AnswerFor(std::string_view x, char separator = ',');

}  // namespace test_support
