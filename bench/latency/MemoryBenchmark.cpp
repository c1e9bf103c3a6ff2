// Memory over a long session: the program's own window in this process,
// solved again and again as Enter in the X field solves it, with the resident
// set (VmRSS) and the C heap in use (glibc's mallinfo2: bytes handed out by
// malloc and not yet freed, mapped blocks included) read before the first
// solve and after each checkpoint. The heap figure tells growth the program
// holds from pages the allocator keeps, and malloc_trim at the end shows how
// much of the resident set was free memory not yet given back.
//
// Under valgrind's memcheck, --leak-check FROM,TO runs a leak search after
// solve FROM and another after solve TO that lists only the blocks added in
// between, each with the call stack that allocated it: what holds the
// growth.
//
//   bench_memory [--checkpoints N,N,...] [--input set-text|keys|error-box] [--figures FILE] [--leak-check FROM,TO]
//     --checkpoints    after how many solves the memory is read (1,100,1000,10000)
//     --input          how the X field gets each text: set as a whole (set-text,
//                      the default) or typed as key events (keys), which adds to
//                      the field's undo history as a user's typing does; or
//                      error-box: each solve is of 00, set as a whole, which
//                      fails and shows the error box, closed by its OK at once
#include "../common/Arguments.h"
#include "../common/ProcessStatus.h"
#include "RealWindow.h"

#include <QGuiApplication>
#include <algorithm>
#include <clocale>
#include <cstdio>
#include <cstdlib>
#include <fstream>
#include <malloc.h>
#include <sstream>
#include <string>
#include <string_view>
#include <unistd.h>
#include <vector>

#if __has_include(<valgrind/memcheck.h>)
#include <valgrind/memcheck.h>
#else
#define VALGRIND_DO_LEAK_CHECK
#define VALGRIND_DO_ADDED_LEAK_CHECK
#endif

namespace {

struct Options {
    std::vector<int> checkpoints = {1, 100, 1000, 10000};
    bench::RealWindow::Input input = bench::RealWindow::Input::SetText;
    bool errorBoxes = false;
    std::string figuresPath;
    int leakCheckFrom = -1;
    int leakCheckTo = -1;
};

Options ParseOptions(int argc, char** argv) {
    Options options;
    bench::Arguments args(
        argc, argv, "bench_memory",
        "[--checkpoints N,N,...] [--input set-text|keys|error-box] [--figures FILE] [--leak-check FROM,TO]");
    args.Read({
        {"--checkpoints",
         [&] {
             options.checkpoints = args.Numbers();
             std::sort(options.checkpoints.begin(), options.checkpoints.end());
         }},
        {"--input",
         [&] {
             const std::string input = args.Value();
             if (input != "set-text" && input != "keys" && input != "error-box")
                 args.Fail("--input is set-text, keys or error-box, not " + input);
             options.input = input == "keys" ? bench::RealWindow::Input::Keys : bench::RealWindow::Input::SetText;
             options.errorBoxes = input == "error-box";
         }},
        {"--figures", [&] { options.figuresPath = args.Value(); }},
        {"--leak-check",
         [&] {
             const std::vector<int> range = args.Numbers();
             if (range.size() != 2 || range[0] >= range[1]) args.Fail("--leak-check needs FROM,TO with FROM < TO");
             options.leakCheckFrom = range[0];
             options.leakCheckTo = range[1];
         }},
    });
    if (options.checkpoints.empty()) args.Fail("--checkpoints needs a number");
    return options;
}

struct Reading {
    int solves = 0;
    bench::MemoryStatus memory;
    long long heapBytes = 0;  // in use: small blocks and mapped ones
};

Reading Read(int solves) {
    Reading reading;
    reading.solves = solves;
    if (const auto memory = bench::ReadMemoryStatus(getpid())) reading.memory = *memory;
    const struct mallinfo2 heap = mallinfo2();
    reading.heapBytes = static_cast<long long>(heap.uordblks + heap.hblkhd);
    return reading;
}

}  // namespace

int main(int argc, char** argv) {
    const Options options = ParseOptions(argc, argv);
    bench::RealWindow window(argc, argv);
    if (!window.WaitUntilReady(10)) {
        std::fprintf(stderr, "bench_memory: the window was not shown with the focus in the X field within 10 s\n");
        return 1;
    }

    const std::vector<QString> texts = bench::XTexts();

    // Everything this benchmark keeps is in place before the first reading.
    std::vector<Reading> readings;
    readings.reserve(options.checkpoints.size() + 2);
    readings.push_back(Read(0));
    std::size_t next = 0;
    const int last = std::max(options.checkpoints.back(), options.leakCheckTo);
    for (int solve = 1; solve <= last; ++solve) {
        if (options.errorBoxes) {
            if (!window.SolveFailing(QStringLiteral("00"))) {
                std::fprintf(stderr, "bench_memory: X = 00: no error box shown and closed within 30 s\n");
                return 1;
            }
        } else if (const QString& text = texts[static_cast<std::size_t>(solve - 1) % texts.size()];
                   !window.Solve(text, options.input)) {
            std::fprintf(stderr, "bench_memory: X = %s: no repaint of the answer within 5 s\n", qPrintable(text));
            return 1;
        }
        if (solve == options.leakCheckFrom) VALGRIND_DO_LEAK_CHECK;
        if (solve == options.leakCheckTo) VALGRIND_DO_ADDED_LEAK_CHECK;
        if (next < options.checkpoints.size() && solve == options.checkpoints[next]) {
            readings.push_back(Read(solve));
            ++next;
        }
    }
    malloc_trim(0);
    const Reading trimmed = Read(last);

    std::setlocale(LC_NUMERIC, "C");
    std::printf("memory: %s, Qt platform %s; resident set and C heap in use after each number of solves\n",
                options.errorBoxes                                ? "X = 00, each solve an error box"
                : options.input == bench::RealWindow::Input::Keys ? "X typed as key events"
                                                                  : "X set as a whole",
                qPrintable(QGuiApplication::platformName()));
    // The resident set's growth split into private memory, mapped files and
    // shared memory: pages of code and fonts touched for the first time are
    // file pages, not memory the program holds.
    std::printf("  %8s %12s %12s %26s %14s %14s %16s\n", "solves", "VmRSS", "since 0", "of it anon/file/shm",
                "heap in use", "since 0", "heap a solve");
    const Reading& first = readings.front();
    for (std::size_t i = 0; i < readings.size(); ++i) {
        const Reading& r = readings[i];
        const bench::MemoryStatus& m = r.memory;
        const bench::MemoryStatus& m0 = first.memory;
        std::printf("  %8d %8ld KiB %+8ld KiB %+8ld/%+6ld/%+6ld KiB %8lld B %+12lld B", r.solves, m.residentKiB,
                    m.residentKiB - m0.residentKiB, m.anonymousKiB - m0.anonymousKiB, m.fileKiB - m0.fileKiB,
                    m.sharedKiB - m0.sharedKiB, r.heapBytes, r.heapBytes - first.heapBytes);
        if (i >= 2) {
            const Reading& before = readings[i - 1];
            std::printf(" %+12.1f B", static_cast<double>(r.heapBytes - before.heapBytes) / (r.solves - before.solves));
        }
        std::printf("\n");
    }
    std::printf("  after malloc_trim: VmRSS %ld KiB (%+ld KiB)\n", trimmed.memory.residentKiB,
                trimmed.memory.residentKiB - readings.back().memory.residentKiB);

    if (!options.figuresPath.empty()) {
        std::ofstream out(options.figuresPath);
        for (const Reading& r : readings)
            out << "memory.after_" << r.solves << ".rss_kib " << r.memory.residentKiB << '\n'
                << "memory.after_" << r.solves << ".anon_kib " << r.memory.anonymousKiB << '\n'
                << "memory.after_" << r.solves << ".file_kib " << r.memory.fileKiB << '\n'
                << "memory.after_" << r.solves << ".heap_bytes " << r.heapBytes << '\n';
        out << "memory.trimmed.rss_kib " << trimmed.memory.residentKiB << '\n';
    }
    return 0;
}
