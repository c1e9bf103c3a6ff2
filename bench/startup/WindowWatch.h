// Watches, from outside, a program start on the X display: the moment its
// first top-level window becomes viewable and the moment the program first
// draws into it. A client of its own on the same X server: it sees every
// top-level window created (SubstructureNotify on the root), takes the one
// the started process created (WindowOwner.h), and learns of drawing through
// the Damage extension, which reports every rectangle drawn into the window.
// The window counts as painted once every one of its pixels has been drawn
// since it became viewable: a window's first drawing may cover only part of
// it, and until the rest is drawn that part shows what lay there before.
#pragma once

#include "Coverage.h"
#include "Damage.h"
#include "WindowOwner.h"

#include <chrono>
#include <cstdint>
#include <functional>
#include <optional>
#include <set>
#include <string>
#include <sys/types.h>
#include <vector>
#include <xcb/xcb.h>

namespace bench {

using Clock = std::chrono::steady_clock;

class WindowWatch {
public:
    // Connects to $DISPLAY; throws std::runtime_error when it cannot, or
    // when the server lacks the Damage extension.
    WindowWatch();
    ~WindowWatch();
    WindowWatch(const WindowWatch&) = delete;
    WindowWatch& operator=(const WindowWatch&) = delete;

    struct Start {
        pid_t pid = -1;
        // From just before the exec to the window viewable, to the first
        // drawing into it, and to every pixel of it drawn.
        double shownMs = 0;
        double firstDrawingMs = 0;
        double firstPaintMs = 0;
        std::string failure;  // empty on success
    };

    // Starts `command` (its output goes to /dev/null unless `keepOutput`; a
    // program without a slash is looked up in PATH) and waits, at most
    // `timeout`, until its window is shown and painted. The program keeps
    // running; Stop ends it.
    Start Run(const std::vector<std::string>& command, std::chrono::milliseconds timeout, bool keepOutput);

    // Handles the display's events for `duration`, so that the program's
    // drawing goes on as it would with nobody watching.
    void Pump(std::chrono::milliseconds duration);

    // Handles the display's events until `done` holds (true) or `until`
    // passes (false); `done` is asked after every batch of events, and at
    // least every millisecond.
    bool PumpUntil(const std::function<bool()>& done, Clock::time_point until);

    // How many pixels of the watched window differ now from what the first
    // paint left there; -1 when its size changed since (so not comparable).
    long PixelsChangedSinceFirstPaint();

    // Ends the started program: SIGTERM, and SIGKILL if it is still there
    // after `grace`; waits for it.
    void Stop(std::chrono::milliseconds grace = std::chrono::seconds(5));

    struct Image {
        std::uint16_t width = 0;
        std::uint16_t height = 0;
        std::vector<std::uint32_t> pixels;  // rows of 0xRRGGBB
    };
    // The watched window's pixels now.
    std::optional<Image> GrabWindow() { return Grab(window_); }

    // Called with every rectangle the program draws into its window once
    // the window has been painted, and the moment it was reported.
    using DrawingListener = std::function<void(const xcb_rectangle_t&, Clock::time_point)>;
    void SetDrawingListener(DrawingListener listener) { drawingListener_ = std::move(listener); }

    xcb_connection_t* Connection() const { return connection_; }
    // The started program's top-level window, once it has been shown.
    xcb_window_t Window() const { return window_; }

    // Writes every window event of the program to stderr, with its time
    // since the exec: where its windows come from and what it draws when.
    void SetTrace(bool trace) { trace_ = trace; }

private:
    void Handle(const xcb_generic_event_t& event, Clock::time_point at);
    void Track(xcb_window_t window);
    bool BelongsToProgram(xcb_window_t window);
    bool IsViewable(xcb_window_t window);
    void CheckPainted(Clock::time_point at);
    std::optional<Image> Grab(xcb_window_t window);
    // Until the display has something to read (true) or `until` passes.
    bool WaitForEvents(Clock::time_point until);
    // Handles what the display has sent so far; `handle` false drops it.
    void DrainEvents(bool handle);
    void Trace(Clock::time_point at, const char* what, xcb_window_t window, const xcb_rectangle_t* area = nullptr);

    xcb_connection_t* connection_ = nullptr;
    xcb_window_t root_ = XCB_NONE;
    xcb_atom_t pidAtom_ = XCB_NONE;
    std::optional<Damage> damage_;
    std::optional<WindowOwner> owner_;
    bool trace_ = false;
    DrawingListener drawingListener_;

    // The current run.
    pid_t pid_ = -1;
    Clock::time_point execAt_;
    std::set<xcb_window_t> created_;
    xcb_window_t window_ = XCB_NONE;
    std::optional<Clock::time_point> shownAt_;
    std::optional<Clock::time_point> firstDrawnAt_;
    std::optional<Clock::time_point> paintedAt_;
    Coverage coverage_;
    std::optional<Image> firstPaint_;
};

}  // namespace bench
