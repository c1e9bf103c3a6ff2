// Starts a program on the X display and watches its windows from outside, as
// a client of its own on the same server: it hears of every top-level window
// created (SubstructureNotify on the root), takes the first one the program
// maps (by its _NET_WM_PID), and learns of every rectangle drawn into it
// through the Damage extension. The window counts as painted once every one
// of its pixels has been drawn since it became viewable: until then part of
// it still shows what lay there before. Keys go in through XTEST, as from a
// keyboard. Nothing in the program is changed or preloaded to be measured.
#pragma once

#include <chrono>
#include <cstdint>
#include <functional>
#include <map>
#include <optional>
#include <set>
#include <string>
#include <sys/types.h>
#include <vector>
#include <xcb/xcb.h>

namespace bench {

using Clock = std::chrono::steady_clock;

inline double Ms(Clock::duration d) { return std::chrono::duration<double, std::milli>(d).count(); }

struct Image {
    int width = 0, height = 0;
    std::vector<std::uint32_t> pixels;  // rows of 0xRRGGBB
};

class Watch {
public:
    // Connects to $DISPLAY; throws std::runtime_error where it cannot, or
    // where the server lacks Damage or XTEST.
    Watch();
    ~Watch();
    Watch(const Watch&) = delete;
    Watch& operator=(const Watch&) = delete;

    // Starts `command` (its output to /dev/null) and waits, at most
    // `timeout`, until its window is viewable and painted: the times from
    // just before the exec. Throws when the program ends or times out first.
    struct Start {
        double shownMs = 0, paintedMs = 0;
    };
    Start Run(const std::vector<std::string>& command, std::chrono::milliseconds timeout);
    // SIGTERM, SIGKILL after `grace`; waits for the program.
    void Stop(std::chrono::milliseconds grace = std::chrono::seconds(5));
    pid_t Pid() const { return pid_; }
    xcb_window_t Window() const { return window_; }

    // Handles the display's events until `done` holds (true) or `until`
    // passes (false); `done` is asked at least every millisecond.
    bool PumpUntil(const std::function<bool()>& done, Clock::time_point until);
    void Pump(std::chrono::milliseconds duration);

    // Press and release of the key that types `keysym`, sent at once.
    void Tap(std::uint32_t keysym);
    void MovePointer(int x, int y);
    // Until the server has handled every request sent so far.
    void RoundTrip();
    std::optional<Image> Grab() { return Grab(window_); }
    xcb_window_t Focus();

    // Once the window is painted: every rectangle drawn into it.
    std::function<void(const xcb_rectangle_t&, Clock::time_point)> onDrawn;
    // Another top-level window of the program on screen (a message box),
    // or XCB_NONE; and when it was last drawn into.
    xcb_window_t Other() const { return other_; }
    std::optional<Clock::time_point> OtherDrawnAt() const { return otherDrawnAt_; }

private:
    void Handle(const xcb_generic_event_t& event, Clock::time_point at);
    bool Ours(xcb_window_t window);
    bool Viewable(xcb_window_t window);
    void Draw(const xcb_rectangle_t& area, int width, int height, Clock::time_point at);
    std::optional<Image> Grab(xcb_window_t window);
    void Drain();

    xcb_connection_t* x_ = nullptr;
    xcb_window_t root_ = XCB_NONE;
    xcb_atom_t pidAtom_ = XCB_NONE;
    std::uint8_t damageEvent_ = 0;
    std::map<xcb_keysym_t, xcb_keycode_t> keys_;

    pid_t pid_ = -1;
    std::set<xcb_window_t> created_;
    xcb_window_t window_ = XCB_NONE;
    xcb_window_t other_ = XCB_NONE;
    std::optional<Clock::time_point> shownAt_, paintedAt_, otherDrawnAt_;
    int width_ = 0, height_ = 0;
    std::vector<bool> drawn_;  // the window's pixels drawn since it was shown
    std::size_t drawnCount_ = 0;
};

// From /proc: the process's peak and current resident set in KiB, and the
// CPU time of all its threads.
std::optional<long> ReadStatusKiB(pid_t pid, const std::string& key);
std::optional<std::chrono::nanoseconds> ReadCpuTime(pid_t pid);

}  // namespace bench
