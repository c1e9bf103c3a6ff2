// Start-up and memory of a program beside a floor program, measured from
// outside on the X display: for each run, the time from just before the exec
// to the program's window becoming viewable, and to the window painted (every
// pixel of it drawn by the program); then, once the window has sat for a
// while, the program's peak resident set (VmHWM). The two programs run one
// at a time, in rounds of one run each, in an order shuffled afresh every
// round, so that both see the same machine and neither always follows the
// other. Each ratio comes with its 95 % bootstrap confidence interval.
// bench/run compares the figures with their targets.
//
//   bench_startup [options] NAME=PROGRAM NAME=PROGRAM
//     --runs N         measured runs of each program (40)
//     --warmup N       unmeasured runs of each first, to fill the page cache (3)
//     --settle-ms N    how long each window sits before its memory is read (400)
//     --timeout-ms N   how long a program may take to show its window (10000)
//     --seed N         the seed of the order and of the bootstrap (random; printed)
//     --csv FILE       every run's figures
//     --figures FILE   the medians, ratios and their intervals as "key value" lines
//     --keep-output    let the programs write to the terminal
//     --trace          write every run's window events to stderr
#include "../common/ProcessStatus.h"
#include "../common/Statistics.h"
#include "WindowWatch.h"

#include <algorithm>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <exception>
#include <fstream>
#include <random>
#include <string>
#include <string_view>
#include <vector>

namespace {

struct Program {
    std::string name;
    std::string path;
    std::vector<double> shownMs;
    std::vector<double> firstDrawingMs;
    std::vector<double> firstPaintMs;
    std::vector<double> peakResidentKiB;
};

struct Options {
    int runs = 40;
    int warmup = 3;
    int settleMs = 400;
    int timeoutMs = 10000;
    std::uint64_t seed = std::random_device{}();
    std::string csvPath;
    std::string figuresPath;
    bool keepOutput = false;
    bool trace = false;
    std::vector<Program> programs;
};

[[noreturn]] void Usage(const std::string& problem) {
    std::fprintf(stderr,
                 "bench_startup: %s\n"
                 "usage: bench_startup [--runs N] [--warmup N] [--settle-ms N] [--timeout-ms N] [--seed N]\n"
                 "                     [--csv FILE] [--figures FILE] [--keep-output] [--trace] NAME=PROGRAM NAME=PROGRAM\n",
                 problem.c_str());
    std::exit(2);
}

Options ParseOptions(int argc, char** argv) {
    Options options;
    for (int i = 1; i < argc; ++i) {
        const std::string_view arg = argv[i];
        auto value = [&]() -> std::string {
            if (i + 1 >= argc) Usage(std::string(arg) + " needs a value");
            return argv[++i];
        };
        auto number = [&]() {
            const std::string text = value();
            char* end = nullptr;
            const long n = std::strtol(text.c_str(), &end, 10);
            if (end == text.c_str() || *end != '\0' || n < 0 || n > 1000000) Usage("bad number " + text);
            return static_cast<int>(n);
        };
        if (arg == "--runs") options.runs = number();
        else if (arg == "--warmup") options.warmup = number();
        else if (arg == "--settle-ms") options.settleMs = number();
        else if (arg == "--timeout-ms") options.timeoutMs = number();
        else if (arg == "--seed") options.seed = static_cast<std::uint64_t>(number());
        else if (arg == "--csv") options.csvPath = value();
        else if (arg == "--figures") options.figuresPath = value();
        else if (arg == "--keep-output") options.keepOutput = true;
        else if (arg == "--trace") options.trace = true;
        else if (const auto equals = arg.find('='); equals != std::string_view::npos && arg[0] != '-')
            options.programs.push_back({std::string(arg.substr(0, equals)), std::string(arg.substr(equals + 1)), {}, {}, {}, {}});
        else Usage("unknown argument " + std::string(arg));
    }
    if (options.programs.size() != 2) Usage("name two programs: the one measured, then its floor");
    if (options.runs < 1) Usage("--runs must be at least 1");
    return options;
}

void PrintRow(const char* what, const char* unit, double first, double second, bench::Interval interval) {
    std::printf("  %-26s %10.1f %-3s %10.1f %-3s %7.3f  [%.3f, %.3f]\n", what, first, unit, second, unit,
                first / second, interval.low, interval.high);
}

}  // namespace

int main(int argc, char** argv) {
    Options options = ParseOptions(argc, argv);
    try {
        bench::WindowWatch watch;
        watch.SetTrace(options.trace);
        std::ofstream csv;
        if (!options.csvPath.empty()) {
            csv.open(options.csvPath);
            csv << "run,program,shown_ms,first_drawing_ms,first_paint_ms,vmhwm_kib,vmrss_kib,pixels_changed_after_first_paint\n";
        }
        int failures = 0;
        std::mt19937_64 random(options.seed);
        std::vector<Program*> order;
        for (Program& program : options.programs) order.push_back(&program);
        for (int run = -options.warmup; run < options.runs; ++run) {
            std::shuffle(order.begin(), order.end(), random);
            for (Program* next : order) {
                Program& program = *next;
                if (options.trace) std::fprintf(stderr, "%s, run %d:\n", program.name.c_str(), run);
                const auto start = watch.Run({program.path}, std::chrono::milliseconds(options.timeoutMs),
                                             options.keepOutput);
                if (!start.failure.empty()) {
                    watch.Stop();
                    std::fprintf(stderr, "bench_startup: %s: %s\n", program.name.c_str(), start.failure.c_str());
                    if (++failures > 3) return 1;
                    continue;  // that program gets one run fewer
                }
                watch.Pump(std::chrono::milliseconds(options.settleMs));
                const auto memory = bench::ReadMemoryStatus(start.pid);
                const long changed = watch.PixelsChangedSinceFirstPaint();
                watch.Stop();
                if (run < 0) continue;
                program.shownMs.push_back(start.shownMs);
                program.firstDrawingMs.push_back(start.firstDrawingMs);
                program.firstPaintMs.push_back(start.firstPaintMs);
                if (memory) program.peakResidentKiB.push_back(static_cast<double>(memory->peakResidentKiB));
                if (csv.is_open())
                    csv << run << ',' << program.name << ',' << start.shownMs << ',' << start.firstDrawingMs << ',' << start.firstPaintMs << ','
                        << (memory ? memory->peakResidentKiB : -1) << ',' << (memory ? memory->residentKiB : -1)
                        << ',' << changed << '\n';
            }
        }

        const Program& ours = options.programs[0];
        const Program& floor = options.programs[1];
        std::printf("start-up: %zu and %zu runs in a shuffled order (seed %llu), after %d warm-up runs of each\n",
                    ours.shownMs.size(), floor.shownMs.size(), static_cast<unsigned long long>(options.seed),
                    options.warmup);
        std::printf("  %-26s %14s %14s %7s  %s\n", "", ours.name.c_str(), floor.name.c_str(), "ratio",
                    "95 % interval");
        struct Figure {
            const char* key;
            const char* label;
            const char* unit;
            const std::vector<double> Program::*samples;
            double percentile;
        };
        const Figure figures[] = {
            {"startup.shown.median", "window shown, median", "ms", &Program::shownMs, 50},
            {"startup.first_drawing.median", "first drawing, median", "ms", &Program::firstDrawingMs, 50},
            {"startup.first_paint.median", "window painted, median", "ms", &Program::firstPaintMs, 50},
            {"startup.first_paint.p90", "window painted, 90th pct", "ms", &Program::firstPaintMs, 90},
            {"memory.vmhwm.median", "peak RSS (VmHWM), median", "KiB", &Program::peakResidentKiB, 50},
        };
        std::ofstream out;
        if (!options.figuresPath.empty()) out.open(options.figuresPath);
        for (const Figure& figure : figures) {
            const auto statisticOf = [&](const std::vector<double>& samples) {
                return figure.percentile == 50 ? bench::Median(samples) : bench::Percentile(samples, figure.percentile);
            };
            const double first = statisticOf(ours.*figure.samples);
            const double second = statisticOf(floor.*figure.samples);
            const bench::Interval interval = bench::BootstrapRatioInterval(
                ours.*figure.samples, floor.*figure.samples, statisticOf, 0.95, 2000, random);
            PrintRow(figure.label, figure.unit, first, second, interval);
            if (out.is_open())
                out << figure.key << ".ours " << first << '\n'
                    << figure.key << ".floor " << second << '\n'
                    << figure.key << ".ratio " << first / second << '\n'
                    << figure.key << ".ratio_low " << interval.low << '\n'
                    << figure.key << ".ratio_high " << interval.high << '\n';
        }
        return 0;
    } catch (const std::exception& failure) {
        std::fprintf(stderr, "bench_startup: %s\n", failure.what());
        return 1;
    }
}
