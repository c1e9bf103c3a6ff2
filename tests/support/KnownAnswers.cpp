#include "tests/support/KnownAnswers.h"

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <fstream>
#include <sstream>

namespace test_support {

const std::vector<KnownAnswer>& KnownAnswers() {
    static const std::vector<KnownAnswer> answers = [] {
        std::vector<KnownAnswer> read;
        std::ifstream table(EQSOLVER_KNOWN_ANSWERS);
        for (std::string line; std::getline(table, line);) {
            if (line.empty() || line.front() == '#') continue;
            std::istringstream fields(line);
            KnownAnswer answer;
            if (fields >> answer.x >> answer.answer) read.push_back(answer);
        }
        if (read.empty()) {
            std::fprintf(stderr, "no known answers in %s\n", EQSOLVER_KNOWN_ANSWERS);
            std::exit(1);
        }
        return read;
    }();
    return answers;
}

std::string AnswerFor(std::string_view x, char separator) {
    const std::vector<KnownAnswer>& answers = KnownAnswers();
    const auto found =
        std::find_if(answers.begin(), answers.end(), [x](const KnownAnswer& answer) { return answer.x == x; });
    if (found == answers.end()) {
        std::fprintf(stderr, "no known answer for X = %.*s in %s\n", static_cast<int>(x.size()), x.data(),
                     EQSOLVER_KNOWN_ANSWERS);
        std::exit(1);
    }
    std::string answer = found->answer;
    std::replace(answer.begin(), answer.end(), ',', separator);
    return answer;
}

}  // namespace test_support
