#include "tests/ui/TestApplication.h"

#include <string>
#include <vector>

namespace {

// One command line: the program path and an argv that points into it.
struct CommandLine {
    explicit CommandLine(const char* programPath) : program(programPath) {}
    CommandLine(const CommandLine&) = delete;  // argv points into this one's program
    CommandLine& operator=(const CommandLine&) = delete;
    std::string program;
    char* argv[2] = {program.data(), nullptr};
    int argc = 1;
};

}  // namespace

std::unique_ptr<platform::TApplication> MakeTestApplication(const char* programPath) {
    // Each behind its own pointer: argv must not move when another is added.
    static std::vector<std::unique_ptr<CommandLine>> kept;
    auto& line = *kept.emplace_back(std::make_unique<CommandLine>(programPath));
    return std::make_unique<platform::TApplication>(line.argc, line.argv);
}
