// A benchmark program's command line, read in order: options with a value,
// flags, and operands such as NAME=PROGRAM. Whatever does not read ends the
// program through its usage message.
#pragma once

#include <cstdint>
#include <cstdlib>
#include <limits>
#include <optional>
#include <string>
#include <string_view>
#include <utility>

namespace bench {

class Arguments {
public:
    // `usage` prints the problem and the usage, and ends the program.
    using Usage = void (*)(const std::string& problem);

    Arguments(int argc, char** argv, Usage usage) : argc_(argc), argv_(argv), usage_(usage) {}

    // Moves on to the next argument; false once all are read.
    bool Next() { return ++at_ < argc_; }
    std::string_view Current() const { return argv_[at_]; }

    // The argument after the current option: its value.
    std::string Value() {
        if (at_ + 1 >= argc_) Fail(std::string(Current()) + " needs a value");
        return argv_[++at_];
    }

    // The value as a whole number from 0 to `most`.
    std::uint64_t Number(std::uint64_t most = 10000000) {
        const std::string text = Value();
        char* end = nullptr;
        const unsigned long long n = std::strtoull(text.c_str(), &end, 10);
        if (end == text.c_str() || *end != '\0' || text[0] == '-' || n > most) Fail("bad number " + text);
        return n;
    }
    int Count() { return static_cast<int>(Number()); }
    // A shuffle's seed, as the programs print it.
    std::uint64_t Seed() { return Number(std::numeric_limits<std::uint32_t>::max()); }

    // NAME=PROGRAM, split at its first "=", for an operand that is no option.
    std::optional<std::pair<std::string, std::string>> NamedProgram() const {
        const std::string_view arg = Current();
        const auto equals = arg.find('=');
        if (equals == std::string_view::npos || arg.empty() || arg[0] == '-') return std::nullopt;
        return std::pair{std::string(arg.substr(0, equals)), std::string(arg.substr(equals + 1))};
    }

    [[noreturn]] void Fail(const std::string& problem) const {
        usage_(problem);
        std::abort();  // a usage that came back
    }
    [[noreturn]] void Unknown() const { Fail("unknown argument " + std::string(Current())); }

private:
    int argc_;
    char** argv_;
    Usage usage_;
    int at_ = 0;
};

}  // namespace bench
