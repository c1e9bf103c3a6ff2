// A benchmark program's command line, read in order: options by name, each
// reading its value, and operands such as NAME=PROGRAM. Whatever does not
// read ends the program with exit code 2, the problem and the usage line.
#pragma once

#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <functional>
#include <initializer_list>
#include <limits>
#include <optional>
#include <sstream>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

namespace bench {

// What the window benchmarks that compare programs say when fewer than two are named.
inline constexpr const char* kNameTwoPrograms =
    "name two programs at least: the one measured, then its floor, then any peers";

class Arguments {
public:
    struct Option {
        std::string_view name;
        std::function<void()> read;  // reads the option's value, if it has one
    };

    // `synopsis`: the options and operands as the usage line shows them after the program's name.
    Arguments(int argc, char** argv, const char* program, const char* synopsis)
        : argc_(argc), argv_(argv), program_(program), synopsis_(synopsis) {}

    // Reads every argument: an option by the entry of its name, anything else
    // by `operand`, which returns false for an argument it does not take.
    void Read(std::initializer_list<Option> options, const std::function<bool(std::string_view)>& operand = nullptr) {
        while (++at_ < argc_) {
            const std::string_view arg = argv_[at_];
            bool read = false;
            for (const Option& option : options)
                if (option.name == arg) {
                    option.read();
                    read = true;
                    break;
                }
            if (!read && !(operand && !arg.empty() && arg[0] != '-' && operand(arg)))
                Fail("unknown argument " + std::string(arg));
        }
    }

    // The argument after the current option: its value.
    std::string Value() {
        if (at_ + 1 >= argc_) Fail(std::string(argv_[at_]) + " needs a value");
        return argv_[++at_];
    }

    // The value as a whole number from 0 to `most`.
    std::uint64_t Number(std::uint64_t most = 10000000) { return NumberIn(Value(), most); }
    // The value as a count of at least `least`.
    int Count(int least = 0) {
        const std::string option = argv_[at_];
        const auto n = static_cast<int>(Number());
        if (n < least) Fail(option + " must be at least " + std::to_string(least));
        return n;
    }
    // A shuffle's seed, as the programs print it.
    std::uint64_t Seed() { return Number(std::numeric_limits<std::uint32_t>::max()); }
    // The value as numbers from 1 up, a comma between two.
    std::vector<int> Numbers() {
        std::vector<int> numbers;
        std::istringstream in(Value());
        std::string part;
        while (std::getline(in, part, ',')) numbers.push_back(static_cast<int>(NumberIn(part, 100000000, /*least=*/1)));
        return numbers;
    }

    // NAME=PROGRAM, split at its first "=".
    static std::optional<std::pair<std::string, std::string>> NamedProgram(std::string_view arg) {
        const auto equals = arg.find('=');
        if (equals == std::string_view::npos) return std::nullopt;
        return std::pair{std::string(arg.substr(0, equals)), std::string(arg.substr(equals + 1))};
    }

    [[noreturn]] void Fail(const std::string& problem) const {
        std::fprintf(stderr, "%s: %s\nusage: %s %s\n", program_, problem.c_str(), program_, synopsis_);
        std::exit(2);
    }

private:
    std::uint64_t NumberIn(const std::string& text, std::uint64_t most, std::uint64_t least = 0) const {
        char* end = nullptr;
        const unsigned long long n = std::strtoull(text.c_str(), &end, 10);
        if (end == text.c_str() || *end != '\0' || text[0] == '-' || n < least || n > most) Fail("bad number " + text);
        return n;
    }

    int argc_;
    char** argv_;
    const char* program_;
    const char* synopsis_;
    int at_ = 0;
};

}  // namespace bench
