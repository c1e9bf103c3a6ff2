// Enter in the X field to the answer on screen, with the real window in the
// real application, driven from inside the process. For each solve the X
// field is given a new text (not timed); then the clock starts, a key press
// and a key release of Return are posted to Edit1, where the keyboard focus
// is, and the event loop runs until the window update that painted Edit2 with
// the new answer has ended. On X the time is taken after one more round trip
// to the X server, which has then drawn the pixels into the window; on
// another platform (offscreen) when the update ends.
//
//   bench_latency [--solves N] [--warmup N] [--csv FILE] [--figures FILE]
//     --figures FILE   the medians and the 99th percentile on screen, with
//                      their 95 % bootstrap intervals, as "key value" lines
#include "../common/Arguments.h"
#include "../common/ProcessStatus.h"
#include "../common/Statistics.h"
#include "RealWindow.h"

#include <QGuiApplication>

#include <clocale>
#include <cstdio>
#include <cstdlib>
#include <fstream>
#include <random>
#include <string>
#include <string_view>
#include <unistd.h>
#include <vector>

namespace {

using bench::Clock;

struct Options {
    int solves = 1000;
    int warmup = 50;
    std::string csvPath;
    std::string figuresPath;
};

Options ParseOptions(int argc, char** argv) {
    Options options;
    bench::Arguments args(argc, argv, "bench_latency", "[--solves N] [--warmup N] [--csv FILE] [--figures FILE]");
    args.Read({
        {"--solves", [&] { options.solves = args.Count(1); }},
        {"--warmup", [&] { options.warmup = args.Count(); }},
        {"--csv", [&] { options.csvPath = args.Value(); }},
        {"--figures", [&] { options.figuresPath = args.Value(); }},
    });
    return options;
}

double Milliseconds(Clock::time_point from, Clock::time_point to) {
    return std::chrono::duration<double, std::milli>(to - from).count();
}

}  // namespace

int main(int argc, char** argv) {
    const Options options = ParseOptions(argc, argv);

    // As the program itself starts (app/main.cpp).
    bench::RealWindow window(argc, argv);
    if (!window.WaitUntilReady(10)) {
        std::fprintf(stderr, "bench_latency: the window was not shown with the focus in the X field within 10 s\n");
        return 1;
    }

    const std::vector<QString> texts = bench::XTexts();
    std::vector<double> solved;    // Enter to the answer written into Edit2
    std::vector<double> flushed;   // ... to the end of the update that painted it
    std::vector<double> onScreen;  // ... to the X server having drawn it
    std::ofstream csv;
    if (!options.csvPath.empty()) {
        csv.open(options.csvPath);
        csv << "solve,x,answer_set_ms,update_done_ms,on_screen_ms\n";
    }

    for (int i = -options.warmup; i < options.solves; ++i) {
        const QString& text = texts[static_cast<std::size_t>(i + options.warmup) % texts.size()];
        const std::optional<bench::RealWindow::Moments> moments = window.Solve(text);
        if (!moments) {
            std::fprintf(stderr, "bench_latency: X = %s: no repaint of the answer within 5 s (answer now \"%s\")\n",
                         qPrintable(text), qPrintable(window.Form().Edit2->text()));
            return 1;
        }
        if (i < 0) continue;
        solved.push_back(Milliseconds(moments->pressed, moments->answerSet));
        flushed.push_back(Milliseconds(moments->pressed, moments->flushed));
        onScreen.push_back(Milliseconds(moments->pressed, moments->drawn));
        if (csv.is_open())
            csv << i << ',' << text.toStdString() << ',' << solved.back() << ',' << flushed.back() << ','
                << onScreen.back() << '\n';
    }

    // Qt set the user's locale for the whole process; the figures are
    // printed with a full stop whatever it is.
    std::setlocale(LC_NUMERIC, "C");
    std::printf("latency: %d solves after %d unmeasured, Qt platform %s; from Return posted to Edit1 until\n",
                options.solves, options.warmup, qPrintable(QGuiApplication::platformName()));
    std::printf("  %-40s %9s %9s %9s\n", "", "median", "p99", "max");
    const auto row = [](const char* what, const std::vector<double>& samples) {
        std::printf("  %-40s %6.3f ms %6.3f ms %6.3f ms\n", what, bench::Median(samples),
                    bench::Percentile(samples, 99), bench::Percentile(samples, 100));
    };
    row("the answer is written into Edit2", solved);
    row("the window update that painted it ends", flushed);
    row(window.OnX() ? "the X server has drawn it (on screen)" : "(no X server: as above)", onScreen);
    if (const auto memory = bench::ReadMemoryStatus(getpid()))
        std::printf("  peak RSS (VmHWM) of this process after the solves: %ld KiB\n", memory->peakResidentKiB);

    std::mt19937_64 random(std::random_device{}());
    const bench::Interval median = bench::PercentileInterval(onScreen, 50, random);
    const bench::Interval p99 = bench::PercentileInterval(onScreen, 99, random);
    std::printf("  on screen, 95 %% intervals: median [%.3f, %.3f] ms, p99 [%.3f, %.3f] ms\n", median.low, median.high,
                p99.low, p99.high);
    if (!options.figuresPath.empty()) {
        std::ofstream out(options.figuresPath);
        out << "latency.on_screen.median " << bench::Median(onScreen) << '\n'
            << "latency.on_screen.median_low " << median.low << '\n'
            << "latency.on_screen.median_high " << median.high << '\n'
            << "latency.on_screen.p99 " << bench::Percentile(onScreen, 99) << '\n'
            << "latency.on_screen.p99_low " << p99.low << '\n'
            << "latency.on_screen.p99_high " << p99.high << '\n'
            << "latency.answer_set.median " << bench::Median(solved) << '\n';
    }
    return 0;
}
