// The window benchmarks: programs started and watched from outside on the X
// display (Watch.h), so that they measure any build of the program, and the
// bare window beside it, through nothing but its binary. Every sample goes
// to standard output as "metric,round,program,value"; bench/stats.py turns
// them into medians and ratios with their confidence intervals.
//
//   bench_window MODE [--rounds N] [--seed N] ... NAME=PROGRAM [NAME=PROGRAM...]
//   startup  [--rounds 40] [--warmup 3]: in each round every program once, in
//            a shuffled order: the exec to the window shown (shown_ms) and to
//            every pixel of it drawn (painted_ms); the peak resident set 400 ms
//            later (vmhwm_kib)
//   count    [--rounds 9]: the same rounds under valgrind's callgrind, ended
//            once the window is painted and the program idle (under 1 ms of
//            CPU in 200 ms): the instructions from the first one (instructions)
//   enter    [--rounds 10] [--solves 100]: in each round every program once,
//            shuffled, solving the next whole number typed into the X field
//            (End, BackSpaces, digits, untimed): Return typed through XTEST
//            to the first rectangle drawn into the answer field (enter_ms)
//   memory   [--checkpoints 10,100,1000,10000] [--error-boxes]: each program
//            once, solving one X after another as typed, or with
//            --error-boxes X = 00 each time, the error box closed by Return
//            once it is drawn: the resident set after so many (vmrss_kib@N)
#include "Watch.h"

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <exception>
#include <filesystem>
#include <fstream>
#include <random>
#include <stdexcept>
#include <string>
#include <string_view>
#include <vector>

namespace {

using bench::Clock;
using namespace std::chrono_literals;

constexpr std::uint32_t kReturn = 0xff0d, kBackSpace = 0xff08, kEnd = 0xff57;  // X keysyms

struct Program {
    std::string name, path;
};

struct Options {
    std::string mode;
    int rounds = 0, warmup = 3, solves = 100;
    std::vector<int> checkpoints = {10, 100, 1000, 10000};
    bool errorBoxes = false;
    std::uint64_t seed = std::random_device{}();
    std::vector<Program> programs;
};

[[noreturn]] void Usage(const std::string& problem) {
    std::fprintf(stderr,
                 "bench_window: %s\nusage: bench_window startup|count|enter|memory [--rounds N] [--warmup N] "
                 "[--solves N]\n       [--checkpoints N,N...] [--error-boxes] [--seed N] NAME=PROGRAM...\n",
                 problem.c_str());
    std::exit(2);
}

Options Parse(int argc, char** argv) {
    Options o;
    if (argc < 2) Usage("name a mode");
    o.mode = argv[1];
    const auto number = [&](int& i) {
        if (++i >= argc) Usage(std::string(argv[i - 1]) + " needs a number");
        char* end = nullptr;
        const unsigned long long n = std::strtoull(argv[i], &end, 10);
        if (*end != '\0' || end == argv[i]) Usage(std::string("bad number ") + argv[i]);
        return n;
    };
    for (int i = 2; i < argc; ++i) {
        const std::string_view arg = argv[i];
        if (arg == "--rounds")
            o.rounds = static_cast<int>(number(i));
        else if (arg == "--warmup")
            o.warmup = static_cast<int>(number(i));
        else if (arg == "--solves")
            o.solves = static_cast<int>(number(i));
        else if (arg == "--seed")
            o.seed = number(i);
        else if (arg == "--error-boxes")
            o.errorBoxes = true;
        else if (arg == "--checkpoints" && i + 1 < argc) {
            o.checkpoints.clear();
            for (char* at = argv[++i]; *at != '\0'; at += *at == ',') {
                char* end = nullptr;
                o.checkpoints.push_back(static_cast<int>(std::strtol(at, &end, 10)));
                if (end == at || (*end != ',' && *end != '\0')) Usage(std::string("bad checkpoints ") + argv[i]);
                at = end;
            }
            std::sort(o.checkpoints.begin(), o.checkpoints.end());
        } else if (const auto equals = arg.find('='); equals != std::string_view::npos && arg[0] != '-')
            o.programs.push_back({std::string(arg.substr(0, equals)), std::string(arg.substr(equals + 1))});
        else
            Usage("unknown argument " + std::string(arg));
    }
    if (o.programs.empty()) Usage("name a program: NAME=PROGRAM");
    if (o.rounds == 0) o.rounds = o.mode == "startup" ? 40 : o.mode == "count" ? 9 : 10;
    return o;
}

void Row(const char* metric, int round, const Program& program, double value) {
    std::printf("%s,%d,%s,%.10g\n", metric, round, program.name.c_str(), value);
    std::fflush(stdout);
}

// Every program once a round, in an order shuffled afresh each round.
template <class Measure>
void InRounds(const Options& o, int first, Measure measure) {
    std::mt19937_64 random(o.seed);
    std::vector<const Program*> order;
    for (const Program& program : o.programs) order.push_back(&program);
    for (int round = first; round < o.rounds; ++round) {
        std::shuffle(order.begin(), order.end(), random);
        for (const Program* program : order) measure(round, *program);
    }
}

// Until the program has used under a millisecond of CPU in the last 200 ms.
void WaitUntilIdle(bench::Watch& watch, std::chrono::milliseconds timeout) {
    auto last = bench::ReadCpuTime(watch.Pid());
    Clock::time_point quietSince = Clock::now();
    const bool idle = watch.PumpUntil(
        [&] {
            const auto now = bench::ReadCpuTime(watch.Pid());
            if (!now || !last || *now - *last >= 1ms) {
                last = now;
                quietSince = Clock::now();
            }
            return Clock::now() - quietSince >= 200ms;
        },
        Clock::now() + timeout);
    if (!idle) throw std::runtime_error("the program did not go idle after painting its window");
}

// The X field and the answer field of a window on screen, as a user types
// into the one and reads the other.
class Typist {
public:
    explicit Typist(bench::Watch& watch) : watch_(watch) {
        watch_.onDrawn = [this](const xcb_rectangle_t& r, Clock::time_point at) {
            drawn_.push_back(r);
            lastDrawnAt_ = at;
            if (answer_ && !answerDrawnAt_ && Overlap(*answer_, r)) answerDrawnAt_ = at;
        };
        FindAnswerField();
    }
    ~Typist() { watch_.onDrawn = nullptr; }

    // Empties the X field and types `digits` into it.
    void Type(std::string_view digits) {
        watch_.Tap(kEnd);
        for (int i = 0; i < 8; ++i) watch_.Tap(kBackSpace);
        for (char digit : digits) watch_.Tap(static_cast<std::uint32_t>(digit));  // a digit's keysym is its ASCII code
    }

    // Until the server has handled every key and nothing has been drawn for 30 ms.
    void Settle() {
        watch_.RoundTrip();
        lastDrawnAt_ = Clock::now();
        watch_.PumpUntil([this] { return Clock::now() - lastDrawnAt_ >= 30ms; }, Clock::now() + 5s);
    }

    // Return, and the ms from its going out to the first drawing in the answer field.
    double Return() {
        answerDrawnAt_.reset();
        const Clock::time_point sent = Clock::now();
        watch_.Tap(kReturn);
        if (!watch_.PumpUntil([this] { return answerDrawnAt_.has_value(); }, sent + 5s))
            throw std::runtime_error("Return drew nothing into the answer field within 5 s");
        return bench::Ms(*answerDrawnAt_ - sent);
    }

private:
    static bool Overlap(const xcb_rectangle_t& a, const xcb_rectangle_t& b) {
        return a.x < b.x + b.width && b.x < a.x + a.width && a.y < b.y + b.height && b.y < a.y + a.height;
    }

    // Where Return after a new X changes the window's pixels, outside every
    // rectangle drawn while the X field was typed into: the answer's text.
    void FindAnswerField() {
        Type("2");
        Settle();
        watch_.Tap(kReturn);
        Settle();
        drawn_.clear();
        Type("3");
        Settle();
        const std::vector<xcb_rectangle_t> typing = drawn_;
        const std::optional<bench::Image> before = watch_.Grab();
        watch_.Tap(kReturn);
        Settle();
        const std::optional<bench::Image> after = watch_.Grab();
        if (!before || !after || before->width != after->width || before->height != after->height)
            throw std::runtime_error("could not read the window's pixels, or the window changed size");
        int left = after->width, top = after->height, right = -1, bottom = -1;
        for (int y = 0; y < after->height; ++y)
            for (int x = 0; x < after->width; ++x) {
                const std::size_t i = static_cast<std::size_t>(y) * after->width + x;
                const xcb_rectangle_t pixel = {static_cast<std::int16_t>(x), static_cast<std::int16_t>(y), 1, 1};
                if (before->pixels[i] == after->pixels[i] ||
                    std::any_of(typing.begin(), typing.end(), [&](const auto& r) { return Overlap(r, pixel); }))
                    continue;
                left = std::min(left, x), top = std::min(top, y), right = std::max(right, x),
                bottom = std::max(bottom, y);
            }
        if (right < 0) throw std::runtime_error("Return changed no pixel outside the X field: no answer appeared");
        answer_ =
            xcb_rectangle_t{static_cast<std::int16_t>(left), static_cast<std::int16_t>(top),
                            static_cast<std::uint16_t>(right - left + 1), static_cast<std::uint16_t>(bottom - top + 1)};
    }

    bench::Watch& watch_;
    std::vector<xcb_rectangle_t> drawn_;
    Clock::time_point lastDrawnAt_;
    std::optional<xcb_rectangle_t> answer_;
    std::optional<Clock::time_point> answerDrawnAt_;
};

// Whole numbers, so that the locale's decimal separator does not matter;
// each answer differs from the one before.
constexpr const char* kTexts[] = {"5", "7", "11", "13", "17", "99999", "2", "3"};

// Return with X = 00: the error box, closed by Return once it has the focus
// and has been drawn, and the focus back in the main window.
void ErrorBox(bench::Watch& watch) {
    watch.Tap(kReturn);
    const auto box = [&] {
        return watch.Other() != XCB_NONE && watch.OtherDrawnAt() && Clock::now() - *watch.OtherDrawnAt() >= 30ms &&
               watch.Focus() == watch.Other();
    };
    if (!watch.PumpUntil(box, Clock::now() + 10s)) throw std::runtime_error("no error box with the focus within 10 s");
    watch.Tap(kReturn);
    const auto closed = [&] { return watch.Other() == XCB_NONE && watch.Focus() == watch.Window(); };
    if (!watch.PumpUntil(closed, Clock::now() + 10s))
        throw std::runtime_error("the error box did not close within 10 s");
}

void Memory(bench::Watch& watch, const Options& o, const Program& program) {
    // Keys typed as fast as the program takes them are more than openbox
    // keeps up with (it hears of each through the window's user time): the
    // next program's window may wait for it half a minute to be mapped.
    watch.Run({program.path}, 120s);
    watch.Pump(500ms);
    Typist typist(watch);  // two solves
    if (o.errorBoxes) {
        typist.Type("00");
        typist.Settle();
    }
    for (int solve = 3, next = 0; next < static_cast<int>(o.checkpoints.size()); ++solve) {
        if (o.errorBoxes) {
            ErrorBox(watch);
        } else {
            typist.Type(kTexts[solve % std::size(kTexts)]);
            typist.Return();
        }
        if (solve < o.checkpoints[static_cast<std::size_t>(next)]) continue;
        typist.Settle();
        const std::string metric = "vmrss_kib@" + std::to_string(solve);
        Row(metric.c_str(), 0, program, static_cast<double>(bench::ReadStatusKiB(watch.Pid(), "VmRSS").value_or(0)));
        ++next;
    }
    watch.Stop();
}

}  // namespace

int main(int argc, char** argv) {
    const Options o = Parse(argc, argv);
    try {
        bench::Watch watch;
        std::fprintf(stderr, "bench_window %s: seed %llu\n", o.mode.c_str(), static_cast<unsigned long long>(o.seed));
        if (o.mode == "startup") {
            InRounds(o, -o.warmup, [&](int round, const Program& program) {
                const bench::Watch::Start start = watch.Run({program.path}, 10s);
                watch.Pump(400ms);
                const auto peak = bench::ReadStatusKiB(watch.Pid(), "VmHWM");
                watch.Stop();
                if (round < 0) return;  // a warm-up round, to fill the page cache
                Row("shown_ms", round, program, start.shownMs);
                Row("painted_ms", round, program, start.paintedMs);
                if (peak) Row("vmhwm_kib", round, program, static_cast<double>(*peak));
            });
        } else if (o.mode == "count") {
            namespace fs = std::filesystem;
            std::string folder = (fs::temp_directory_path() / "eqsolver-callgrind.XXXXXX").string();
            if (mkdtemp(folder.data()) == nullptr) throw std::runtime_error("cannot make a temporary folder");
            InRounds(o, 0, [&](int round, const Program& program) {
                const fs::path out = fs::path(folder) / (program.name + "." + std::to_string(round));
                watch.Run({"valgrind", "--tool=callgrind", "--callgrind-out-file=" + out.string(), program.path}, 120s);
                WaitUntilIdle(watch, 120s);
                watch.Stop(60s);  // callgrind writes its count on SIGTERM, in a few seconds
                std::ifstream in(out);
                std::string line;
                while (std::getline(in, line) && line.rfind("summary: ", 0) != 0) continue;
                if (!in) throw std::runtime_error("callgrind wrote no count of " + program.path);
                Row("instructions", round, program, std::strtod(line.c_str() + 9, nullptr));
                std::fprintf(stderr, "  %s, round %d counted\n", program.name.c_str(), round);
            });
            fs::remove_all(folder);
        } else if (o.mode == "enter") {
            watch.MovePointer(0, 0);  // no hover highlight or tool-tip draws into the window
            InRounds(o, 0, [&](int round, const Program& program) {
                watch.Run({program.path}, 10s);
                watch.Pump(500ms);
                Typist typist(watch);
                for (int i = -5; i < o.solves; ++i) {
                    typist.Type(kTexts[static_cast<std::size_t>(i + 5) % std::size(kTexts)]);
                    typist.Settle();
                    const double ms = typist.Return();
                    typist.Settle();
                    if (i >= 0) Row("enter_ms", round, program, ms);
                }
                watch.Stop();
            });
        } else if (o.mode == "memory") {
            for (const Program& program : o.programs) Memory(watch, o, program);
        } else {
            Usage("unknown mode " + o.mode);
        }
        return 0;
    } catch (const std::exception& failure) {
        std::fprintf(stderr, "bench_window: %s\n", failure.what());
        return 1;
    }
}
