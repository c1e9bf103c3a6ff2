// Enter to the answer on screen, measured from outside the program: the keys
// are typed through the X server (XTEST), as a keyboard would, and the
// answer is seen arriving through the Damage extension, as a compositor
// would. Where bench_latency starts its clock inside the program, here the
// way in is counted too: the X server delivering the key, Qt's xcb reader
// thread turning it into a key event and the event loop picking it up.
//
// The program is started and watched as bench_startup does. The answer
// field is found by its pixels: Return after a new X changes the window's
// pixels there and, apart from the X field being typed in, nowhere else.
// Then, for each solve, the X field is emptied and given the next of eight
// whole numbers whose answers all differ (End, BackSpaces, the digits; none
// of this is timed), and once the window has been still for a while the
// clock starts just before a press and release of Return go out to the
// server; it stops at the first rectangle drawn into the answer field.
//
//   bench_enter [options] PROGRAM
//     --solves N       measured solves (1000)
//     --warmup N       unmeasured solves first (20)
//     --quiet-ms N     how long the window must be still before Return (30)
//     --csv FILE       every solve's time
//     --figures FILE   the median and the 99th percentile, with their 95 %
//                      bootstrap intervals, as "key value" lines
#include "../common/Arguments.h"
#include "../common/Statistics.h"
#include "FakeInput.h"
#include "WindowWatch.h"

#include <algorithm>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <exception>
#include <fstream>
#include <memory>
#include <optional>
#include <random>
#include <stdexcept>
#include <string>
#include <string_view>
#include <vector>

namespace {

using bench::Clock;

struct Options {
    int solves = 1000;
    int warmup = 20;
    int quietMs = 30;
    std::string csvPath;
    std::string figuresPath;
    std::string program;
};

Options ParseOptions(int argc, char** argv) {
    Options options;
    bench::Arguments args(argc, argv, "bench_enter",
                          "[--solves N] [--warmup N] [--quiet-ms N] [--csv FILE] [--figures FILE] PROGRAM");
    args.Read(
        {
            {"--solves", [&] { options.solves = args.Count(1); }},
            {"--warmup", [&] { options.warmup = args.Count(); }},
            {"--quiet-ms", [&] { options.quietMs = args.Count(); }},
            {"--csv", [&] { options.csvPath = args.Value(); }},
            {"--figures", [&] { options.figuresPath = args.Value(); }},
        },
        [&](std::string_view arg) {
            if (!options.program.empty()) return false;
            options.program = arg;
            return true;
        });
    if (options.program.empty()) args.Fail("name the program");
    return options;
}

struct Rect {
    int x = 0;
    int y = 0;
    int width = 0;
    int height = 0;

    bool Contains(int px, int py) const { return px >= x && px < x + width && py >= y && py < y + height; }
    bool Intersects(const xcb_rectangle_t& r) const {
        return r.x < x + width && x < r.x + r.width && r.y < y + height && y < r.y + r.height;
    }
};

// The program's window as the keyboard and the screen see it.
class Window {
public:
    Window(bench::WindowWatch& watch, std::chrono::milliseconds quiet)
        : watch_(watch), keys_(watch.Connection()), quiet_(quiet) {
        if (!keys_.Present()) throw std::runtime_error("the X server has no XTEST extension");
        const auto need = [this](std::uint32_t keysym, const char* name) {
            const std::optional<std::uint8_t> key = keys_.KeyFor(keysym);
            if (!key) throw std::runtime_error(std::string("the keyboard map has no key for ") + name);
            return *key;
        };
        returnKey_ = need(bench::keysym::kReturn, "Return");
        backSpaceKey_ = need(bench::keysym::kBackSpace, "BackSpace");
        endKey_ = need(bench::keysym::kEnd, "End");
        for (std::uint32_t digit = 0; digit < 10; ++digit)
            digitKeys_[digit] = need(bench::keysym::kDigitZero + digit, "a digit");
        watch_.SetDrawingListener([this](const xcb_rectangle_t& area, Clock::time_point at) {
            drawn_.push_back(area);
            lastDrawnAt_ = at;
            if (!answerDrawnAt_ && answerField_ && answerField_->Intersects(area)) answerDrawnAt_ = at;
        });
    }

    // Empties the X field and types `digits` into it; the keys go out at once.
    void Type(std::string_view digits) {
        Tap(endKey_);
        for (int i = 0; i < 8; ++i) Tap(backSpaceKey_);
        for (char digit : digits) Tap(digitKeys_[static_cast<std::size_t>(digit - '0')]);
        xcb_flush(watch_.Connection());
    }

    // Waits until nothing has been drawn into the window for the quiet time,
    // after the server has handled every key sent so far.
    void Settle() {
        xcb_connection_t* x = watch_.Connection();
        std::free(xcb_get_input_focus_reply(x, xcb_get_input_focus(x), nullptr));
        lastDrawnAt_ = Clock::now();
        const Clock::time_point limit = Clock::now() + std::chrono::seconds(5);
        watch_.PumpUntil([this] { return Clock::now() - lastDrawnAt_ >= quiet_; }, limit);
    }

    // Finds the answer field: where Return changes the window's pixels,
    // outside every rectangle drawn while the X field was being typed into.
    Rect FindAnswerField() {
        Type("2");
        Settle();
        TapAndFlush(returnKey_);
        Settle();
        drawn_.clear();
        Type("3");
        Settle();
        const std::vector<xcb_rectangle_t> typing = drawn_;
        const std::optional<bench::WindowWatch::Image> before = watch_.GrabWindow();
        TapAndFlush(returnKey_);
        Settle();
        const std::optional<bench::WindowWatch::Image> after = watch_.GrabWindow();
        if (!before || !after || before->width != after->width || before->height != after->height)
            throw std::runtime_error("could not read the window's pixels, or the window changed size");
        int left = after->width, top = after->height, right = -1, bottom = -1;
        for (int y = 0; y < after->height; ++y)
            for (int x = 0; x < after->width; ++x) {
                const std::size_t i = static_cast<std::size_t>(y) * after->width + x;
                if (before->pixels[i] == after->pixels[i]) continue;
                const bool typedThere = std::any_of(typing.begin(), typing.end(), [x, y](const xcb_rectangle_t& r) {
                    return Rect{r.x, r.y, r.width, r.height}.Contains(x, y);
                });
                if (typedThere) continue;
                left = std::min(left, x);
                top = std::min(top, y);
                right = std::max(right, x);
                bottom = std::max(bottom, y);
            }
        if (right < 0)
            throw std::runtime_error(
                "Return changed no pixel outside the X field: no answer appeared "
                "(has the window the keyboard focus?)");
        answerField_ = Rect{left, top, right - left + 1, bottom - top + 1};
        return *answerField_;
    }

    // From Return going out to the first rectangle drawn into the answer
    // field, in ms; empty when nothing is drawn there within 5 s.
    std::optional<double> TimeReturn() {
        answerDrawnAt_.reset();
        keys_.Press(returnKey_);
        keys_.Release(returnKey_);
        const Clock::time_point sent = Clock::now();
        xcb_flush(watch_.Connection());
        if (!watch_.PumpUntil([this] { return answerDrawnAt_.has_value(); }, sent + std::chrono::seconds(5)))
            return std::nullopt;
        return std::chrono::duration<double, std::milli>(*answerDrawnAt_ - sent).count();
    }

private:
    void Tap(std::uint8_t key) {
        keys_.Press(key);
        keys_.Release(key);
    }
    void TapAndFlush(std::uint8_t key) {
        Tap(key);
        xcb_flush(watch_.Connection());
    }

    bench::WindowWatch& watch_;
    bench::FakeInput keys_;
    std::chrono::milliseconds quiet_;
    std::uint8_t returnKey_ = 0;
    std::uint8_t backSpaceKey_ = 0;
    std::uint8_t endKey_ = 0;
    std::uint8_t digitKeys_[10] = {};
    std::vector<xcb_rectangle_t> drawn_;
    Clock::time_point lastDrawnAt_;
    std::optional<Rect> answerField_;
    std::optional<Clock::time_point> answerDrawnAt_;
};

}  // namespace

int main(int argc, char** argv) {
    const Options options = ParseOptions(argc, argv);
    try {
        bench::WindowWatch watch;
        // The pointer goes to a corner, so that no hover highlight or tool-tip
        // draws into the window while it is timed.
        {
            bench::FakeInput pointer(watch.Connection());
            const xcb_screen_t* screen = xcb_setup_roots_iterator(xcb_get_setup(watch.Connection())).data;
            pointer.MovePointer(screen->root, 0, 0);
            xcb_flush(watch.Connection());
        }
        const auto start = watch.Run({options.program}, std::chrono::seconds(10), false);
        if (!start.failure.empty()) throw std::runtime_error(start.failure);
        watch.Pump(std::chrono::milliseconds(500));

        Window window(watch, std::chrono::milliseconds(options.quietMs));
        const Rect field = window.FindAnswerField();
        std::printf("enter (from outside): the answer field lies at %d,%d, %dx%d in the window\n", field.x, field.y,
                    field.width, field.height);

        // Whole numbers, so that the locale's decimal separator does not
        // matter; each answer differs from the one before.
        const char* const texts[] = {"5", "7", "11", "13", "17", "99999", "2", "3"};
        std::vector<double> times;
        std::ofstream csv;
        if (!options.csvPath.empty()) {
            csv.open(options.csvPath);
            csv << "solve,x,return_to_answer_drawn_ms\n";
        }
        for (int i = -options.warmup; i < options.solves; ++i) {
            const char* text = texts[static_cast<std::size_t>(i + options.warmup) % std::size(texts)];
            window.Type(text);
            window.Settle();
            const std::optional<double> ms = window.TimeReturn();
            if (!ms)
                throw std::runtime_error(std::string("X = ") + text +
                                         ": nothing drawn into the answer field within 5 s");
            window.Settle();
            if (i < 0) continue;
            times.push_back(*ms);
            if (csv.is_open()) csv << i << ',' << text << ',' << *ms << '\n';
        }
        watch.Stop();

        std::mt19937_64 random(std::random_device{}());
        const bench::Interval median = bench::PercentileInterval(times, 50, random);
        const bench::Interval p99 = bench::PercentileInterval(times, 99, random);
        std::printf(
            "enter (from outside): %d solves after %d unmeasured; from Return sent through XTEST until the\n"
            "first rectangle drawn into the answer field (95 %% intervals):\n"
            "  median %.3f ms [%.3f, %.3f], p99 %.3f ms [%.3f, %.3f], max %.3f ms\n",
            options.solves, options.warmup, bench::Median(times), median.low, median.high, bench::Percentile(times, 99),
            p99.low, p99.high, bench::Percentile(times, 100));
        if (!options.figuresPath.empty()) {
            std::ofstream out(options.figuresPath);
            out << "enter.outside.median " << bench::Median(times) << '\n'
                << "enter.outside.median_low " << median.low << '\n'
                << "enter.outside.median_high " << median.high << '\n'
                << "enter.outside.p99 " << bench::Percentile(times, 99) << '\n'
                << "enter.outside.p99_low " << p99.low << '\n'
                << "enter.outside.p99_high " << p99.high << '\n'
                << "enter.outside.max " << bench::Percentile(times, 100) << '\n';
        }
        return 0;
    } catch (const std::exception& failure) {
        std::fprintf(stderr, "bench_enter: %s\n", failure.what());
        return 1;
    }
}
