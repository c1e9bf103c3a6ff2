// Start-up and memory of a program beside a floor program, and beside them
// any number of peers (other programs of the desktop, for scale), measured
// from outside on the X display: for each run, the time from just before the
// exec to the program's window becoming viewable, and to the window painted
// (every pixel of it drawn by the program); then, once the window has sat
// for a while, the program's peak resident set (VmHWM). The programs run one
// at a time, in rounds of one run each, in an order shuffled afresh every
// round, so that all see the same machine and none always follows another.
// Each program's figure is compared with the floor's round by round: the
// ratio is the median of the rounds' ratios, with its 95 % bootstrap
// confidence interval over the rounds. bench/run compares the figures with
// their targets.
//
//   bench_startup [options] NAME=PROGRAM NAME=PROGRAM [NAME=PROGRAM...]
//     the first program is the one measured, the second its floor, any
//     further ones peers; PROGRAM is a path, or a name looked up in PATH
//     --runs N         measured runs of each program (40)
//     --warmup N       unmeasured runs of each first, to fill the page cache (3)
//     --settle-ms N    how long each window sits before its memory is read (400)
//     --timeout-ms N   how long a program may take to show its window (10000)
//     --seed N         the seed of the order and of the bootstrap (random; printed)
//     --csv FILE       every run's figures
//     --figures FILE   the medians, ratios and their intervals as "key value" lines
//     --keep-output    let the programs write to the terminal
//     --trace          write every run's window events to stderr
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
#include <fstream>
#include <random>
#include <string>
#include <string_view>
#include <vector>

namespace {

// One value a measured round, NaN where the round's run failed.
struct Program {
    std::string name;
    std::string path;
    std::vector<double> shownMs;
    std::vector<double> firstDrawingMs;
    std::vector<double> firstPaintMs;
    std::vector<double> peakResidentKiB;
};

constexpr double kMissing = std::nan("");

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

Options ParseOptions(int argc, char** argv) {
    Options options;
    bench::Arguments args(argc, argv, "bench_startup",
                          "[--runs N] [--warmup N] [--settle-ms N] [--timeout-ms N] [--seed N]\n"
                          "                     [--csv FILE] [--figures FILE] [--keep-output] [--trace]\n"
                          "                     NAME=PROGRAM NAME=PROGRAM [NAME=PROGRAM...]");
    args.Read(
        {
            {"--runs", [&] { options.runs = args.Count(1); }},
            {"--warmup", [&] { options.warmup = args.Count(); }},
            {"--settle-ms", [&] { options.settleMs = args.Count(); }},
            {"--timeout-ms", [&] { options.timeoutMs = args.Count(); }},
            {"--seed", [&] { options.seed = args.Seed(); }},
            {"--csv", [&] { options.csvPath = args.Value(); }},
            {"--figures", [&] { options.figuresPath = args.Value(); }},
            {"--keep-output", [&] { options.keepOutput = true; }},
            {"--trace", [&] { options.trace = true; }},
        },
        [&](std::string_view arg) {
            auto named = bench::Arguments::NamedProgram(arg);
            if (named) options.programs.push_back({std::move(named->first), std::move(named->second), {}, {}, {}, {}});
            return named.has_value();
        });
    if (options.programs.size() < 2) args.Fail(bench::kNameTwoPrograms);
    return options;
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
            csv << "run,program,shown_ms,first_drawing_ms,first_paint_ms,vmhwm_kib,vmrss_kib,pixels_changed_after_"
                   "first_paint\n";
        }
        int failures = 0;
        std::mt19937_64 random(options.seed);
        std::vector<Program*> order;
        for (Program& program : options.programs) {
            order.push_back(&program);
            for (auto* samples :
                 {&program.shownMs, &program.firstDrawingMs, &program.firstPaintMs, &program.peakResidentKiB})
                samples->assign(static_cast<std::size_t>(options.runs), kMissing);
        }
        for (int run = -options.warmup; run < options.runs; ++run) {
            std::shuffle(order.begin(), order.end(), random);
            for (Program* next : order) {
                Program& program = *next;
                if (options.trace) std::fprintf(stderr, "%s, run %d:\n", program.name.c_str(), run);
                const auto start =
                    watch.Run({program.path}, std::chrono::milliseconds(options.timeoutMs), options.keepOutput);
                if (!start.failure.empty()) {
                    watch.Stop();
                    std::fprintf(stderr, "bench_startup: %s: %s\n", program.name.c_str(), start.failure.c_str());
                    if (++failures > 3) return 1;
                    continue;  // that round has no run of this program
                }
                watch.Pump(std::chrono::milliseconds(options.settleMs));
                const auto memory = bench::ReadMemoryStatus(start.pid);
                const long changed = watch.PixelsChangedSinceFirstPaint();
                watch.Stop();
                if (run < 0) continue;
                const auto round = static_cast<std::size_t>(run);
                program.shownMs[round] = start.shownMs;
                program.firstDrawingMs[round] = start.firstDrawingMs;
                program.firstPaintMs[round] = start.firstPaintMs;
                if (memory) program.peakResidentKiB[round] = static_cast<double>(memory->peakResidentKiB);
                if (csv.is_open())
                    csv << run << ',' << program.name << ',' << start.shownMs << ',' << start.firstDrawingMs << ','
                        << start.firstPaintMs << ',' << (memory ? memory->peakResidentKiB : -1) << ','
                        << (memory ? memory->residentKiB : -1) << ',' << changed << '\n';
            }
        }

        const std::vector<Program>& programs = options.programs;
        const Program& floor = programs[1];
        std::printf(
            "start-up: %d rounds of one run of each of %zu programs, in a shuffled order (seed %llu), after %d "
            "warm-up rounds\n",
            options.runs, programs.size(), static_cast<unsigned long long>(options.seed), options.warmup);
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
        out.precision(10);

        // Each program's own figures, then each against the floor.
        std::printf("  %-26s", "");
        for (const Program& program : programs) std::printf(" %14s", program.name.c_str());
        std::printf("\n");
        std::vector<std::vector<bench::Comparison>> compared(std::size(figures));
        for (std::size_t f = 0; f < std::size(figures); ++f) {
            const Figure& figure = figures[f];
            std::printf("  %-26s", figure.label);
            for (const Program& program : programs) {
                const bench::Comparison comparison =
                    bench::Compare(program.*figure.samples, floor.*figure.samples, figure.percentile, random);
                compared[f].push_back(comparison);
                std::printf(" %10.1f %-3s", comparison.ours, figure.unit);
            }
            std::printf("\n");
        }
        std::printf("  ratio to %s (95 %% interval over the rounds):\n", floor.name.c_str());
        for (std::size_t f = 0; f < std::size(figures); ++f) {
            const Figure& figure = figures[f];
            std::printf("  %-26s", figure.label);
            for (std::size_t p = 0; p < programs.size(); ++p) {
                if (p == 1) continue;
                const bench::Comparison& c = compared[f][p];
                std::printf("  %s %.3f [%.3f, %.3f]", programs[p].name.c_str(), c.ratio, c.interval.low,
                            c.interval.high);
            }
            std::printf("\n");
            if (!out.is_open()) continue;
            const bench::Comparison& ours = compared[f][0];
            out << figure.key << ".ours " << ours.ours << '\n'
                << figure.key << ".floor " << ours.floor << '\n'
                << figure.key << ".ratio " << ours.ratio << '\n'
                << figure.key << ".ratio_low " << ours.interval.low << '\n'
                << figure.key << ".ratio_high " << ours.interval.high << '\n'
                << figure.key << ".rounds " << ours.rounds << '\n';
            for (std::size_t p = 0; p < programs.size(); ++p) {
                const bench::Comparison& c = compared[f][p];
                out << figure.key << '.' << programs[p].name << ' ' << c.ours << '\n';
                if (p == 1) continue;
                out << figure.key << '.' << programs[p].name << ".ratio " << c.ratio << '\n'
                    << figure.key << '.' << programs[p].name << ".ratio_low " << c.interval.low << '\n'
                    << figure.key << '.' << programs[p].name << ".ratio_high " << c.interval.high << '\n';
            }
        }
        return 0;
    } catch (const std::exception& failure) {
        std::fprintf(stderr, "bench_startup: %s\n", failure.what());
        return 1;
    }
}
