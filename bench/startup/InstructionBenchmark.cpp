// Start-up counted rather than timed: the instructions a program executes
// from its first one (in the dynamic loader) until its window has been
// painted and the program has gone idle, under valgrind's callgrind. A count
// hardly depends on the machine's load, so it shows a difference too small to
// stand out of the timings' noise, and it can be compared between builds.
//
// Each run starts the program under callgrind and watches its window as
// bench_startup does; once every pixel of the window has been drawn, it
// waits until the program has used no CPU time for a while (--quiet-ms),
// and then ends it with SIGTERM, on which callgrind writes its count and
// exits without running the program's own shutdown. What an idle Qt program
// still does -- a text cursor blinking every half second -- costs about a
// hundred thousand instructions each time (0.1 % of the start-up), so a
// run's count varies by about that much; the programs run in shuffled
// rounds, as in bench_startup, and the medians are compared.
//
//   bench_instructions [options] NAME=PROGRAM NAME=PROGRAM [NAME=PROGRAM...]
//     the first program is the one measured, the second its floor, any
//     further ones peers
//     --runs N         runs of each program (3)
//     --quiet-ms N     how long a program must use no CPU to count as idle (200)
//     --timeout-ms N   how long a program may take to paint its window under callgrind (120000)
//     --seed N         the seed of the order and of the bootstrap (random; printed)
//     --folder DIR     where callgrind's files go (kept; a temporary folder otherwise)
//     --figures FILE   the medians, ratios and their intervals as "key value" lines
#include "../common/Arguments.h"
#include "../common/ProcessStatus.h"
#include "../common/Statistics.h"
#include "WindowWatch.h"

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <exception>
#include <filesystem>
#include <fstream>
#include <random>
#include <string>
#include <string_view>
#include <vector>

namespace {

using bench::Clock;

struct Program {
    std::string name;
    std::string path;
    std::vector<double> instructions;  // one a round, NaN where the run failed
};

struct Options {
    int runs = 3;
    int quietMs = 200;
    int timeoutMs = 120000;
    std::uint64_t seed = std::random_device{}();
    std::string folder;
    std::string figuresPath;
    std::vector<Program> programs;
};

Options ParseOptions(int argc, char** argv) {
    Options options;
    bench::Arguments args(argc, argv, "bench_instructions",
                          "[--runs N] [--quiet-ms N] [--timeout-ms N] [--seed N] [--folder DIR]\n"
                          "                          [--figures FILE] NAME=PROGRAM NAME=PROGRAM [NAME=PROGRAM...]");
    args.Read(
        {
            {"--runs", [&] { options.runs = args.Count(1); }},
            {"--quiet-ms", [&] { options.quietMs = args.Count(); }},
            {"--timeout-ms", [&] { options.timeoutMs = args.Count(); }},
            {"--seed", [&] { options.seed = args.Seed(); }},
            {"--folder", [&] { options.folder = args.Value(); }},
            {"--figures", [&] { options.figuresPath = args.Value(); }},
        },
        [&](std::string_view arg) {
            auto named = bench::Arguments::NamedProgram(arg);
            if (named) options.programs.push_back({std::move(named->first), std::move(named->second), {}});
            return named.has_value();
        });
    if (options.programs.size() < 2) args.Fail(bench::kNameTwoPrograms);
    return options;
}

// Handles the display's events until the program has used less than a
// millisecond of CPU time in the last `quiet`; false if it is gone or
// `timeout` passes first.
bool WaitUntilIdle(bench::WindowWatch& watch, pid_t pid, std::chrono::milliseconds quiet,
                   std::chrono::milliseconds timeout) {
    const Clock::time_point deadline = Clock::now() + timeout;
    auto last = bench::ReadCpuTime(pid);
    Clock::time_point quietSince = Clock::now();
    while (last && Clock::now() < deadline) {
        watch.Pump(std::chrono::milliseconds(10));
        const auto now = bench::ReadCpuTime(pid);
        if (!now) return false;
        if (*now - *last >= std::chrono::milliseconds(1) || *now < *last) {
            last = now;
            quietSince = Clock::now();
        } else if (Clock::now() - quietSince >= quiet) {
            return true;
        }
    }
    return false;
}

// The "summary:" line of a callgrind file: the instructions of the whole run.
std::optional<double> ReadInstructionCount(const std::filesystem::path& file) {
    std::ifstream in(file);
    std::string line;
    while (std::getline(in, line))
        if (line.rfind("summary: ", 0) == 0) return std::strtod(line.c_str() + 9, nullptr);
    return std::nullopt;
}

}  // namespace

int main(int argc, char** argv) {
    Options options = ParseOptions(argc, argv);
    try {
        namespace fs = std::filesystem;
        bool temporary = options.folder.empty();
        fs::path folder = options.folder;
        if (temporary) {
            std::string pattern = (fs::temp_directory_path() / "eqsolver-callgrind.XXXXXX").string();
            if (mkdtemp(pattern.data()) == nullptr) throw std::runtime_error("cannot make a temporary folder");
            folder = pattern;
        }
        fs::create_directories(folder);

        bench::WindowWatch watch;
        std::mt19937_64 random(options.seed);
        std::vector<Program*> order;
        for (Program& program : options.programs) {
            order.push_back(&program);
            program.instructions.assign(static_cast<std::size_t>(options.runs), std::nan(""));
        }
        int failures = 0;
        for (int run = 0; run < options.runs; ++run) {
            std::shuffle(order.begin(), order.end(), random);
            for (Program* next : order) {
                Program& program = *next;
                const fs::path out = folder / (program.name + "." + std::to_string(run) + ".callgrind");
                fs::remove(out);
                const std::vector<std::string> command = {"valgrind", "--tool=callgrind",
                                                          "--callgrind-out-file=" + out.string(), program.path};
                const auto start = watch.Run(command, std::chrono::milliseconds(options.timeoutMs), false);
                bool idle = false;
                if (start.failure.empty())
                    idle = WaitUntilIdle(watch, start.pid, std::chrono::milliseconds(options.quietMs),
                                         std::chrono::milliseconds(options.timeoutMs));
                // callgrind writes its file on SIGTERM, which takes a few seconds for a Qt program.
                watch.Stop(std::chrono::seconds(60));
                const std::optional<double> count = ReadInstructionCount(out);
                if (!start.failure.empty() || !idle || !count) {
                    std::fprintf(stderr, "bench_instructions: %s: %s\n", program.name.c_str(),
                                 !start.failure.empty() ? start.failure.c_str()
                                 : !idle                ? "did not go idle after painting its window"
                                                        : "callgrind wrote no count");
                    if (++failures > 3) return 1;
                    continue;
                }
                program.instructions[static_cast<std::size_t>(run)] = *count;
                std::fprintf(stderr, "  %s, run %d: %.0f instructions, window painted after %.0f ms under callgrind\n",
                             program.name.c_str(), run, *count, start.firstPaintMs);
            }
        }
        if (temporary) fs::remove_all(folder);

        const std::vector<Program>& programs = options.programs;
        const Program& floor = programs[1];
        std::printf(
            "instructions from the exec until the window is painted and the program idle (callgrind):\n"
            "  %d rounds of one run of each, in a shuffled order (seed %llu)\n",
            options.runs, static_cast<unsigned long long>(options.seed));
        std::ofstream figures;
        if (!options.figuresPath.empty()) figures.open(options.figuresPath);
        figures.precision(12);
        const std::string key = "instructions.idle.median";
        for (std::size_t p = 0; p < programs.size(); ++p) {
            const Program& program = programs[p];
            const bench::Comparison c = bench::Compare(program.instructions, floor.instructions, 50, random);
            std::vector<double> counts;
            for (double count : program.instructions)
                if (std::isfinite(count)) counts.push_back(count);
            const double low = counts.empty() ? 0 : *std::min_element(counts.begin(), counts.end());
            const double high = counts.empty() ? 0 : *std::max_element(counts.begin(), counts.end());
            std::printf("  %-14s median %12.0f (runs %.0f to %.0f)", program.name.c_str(), c.ours, low, high);
            if (p != 1)
                std::printf(", ratio to %s %.4f [%.4f, %.4f]", floor.name.c_str(), c.ratio, c.interval.low,
                            c.interval.high);
            std::printf("\n");
            if (!figures.is_open()) continue;
            figures << key << '.' << program.name << ' ' << c.ours << '\n';
            if (p == 0)
                figures << key << ".ours " << c.ours << '\n'
                        << key << ".floor " << c.floor << '\n'
                        << key << ".ratio " << c.ratio << '\n'
                        << key << ".ratio_low " << c.interval.low << '\n'
                        << key << ".ratio_high " << c.interval.high << '\n';
            if (p != 1)
                figures << key << '.' << program.name << ".ratio " << c.ratio << '\n'
                        << key << '.' << program.name << ".ratio_low " << c.interval.low << '\n'
                        << key << '.' << program.name << ".ratio_high " << c.interval.high << '\n';
        }
        return 0;
    } catch (const std::exception& failure) {
        std::fprintf(stderr, "bench_instructions: %s\n", failure.what());
        return 1;
    }
}
