/*
 * Times one program at a time by spawning it and following the X events of its windows. Run clears
 * the last run's state, notes execAt_ and feeds events to Handle until paintedAt_ is set; Handle
 * picks the program's window as it is mapped and adds its drawn rectangles to coverage_, and
 * CheckPainted decides when the window counts as painted. Pump and PumpUntil go on feeding Handle
 * afterwards, and Stop ends and reaps the program. pid_ is positive only while a child is left to
 * reap.
 */
#include "WindowWatch.h"

#include <algorithm>
#include <cerrno>
#include <csignal>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <fcntl.h>
#include <memory>
#include <poll.h>
#include <spawn.h>
#include <stdexcept>
#include <sys/wait.h>
#include <thread>

extern char** environ;

namespace bench {
namespace {

template <class T>
using XcbReply = std::unique_ptr<T, decltype(&std::free)>;

// xcb replies come from malloc, so they need free rather than delete. A null reply (the request
// failed) may be wrapped too, and callers test for it.
template <class T>
XcbReply<T> Own(T* reply) {
    return XcbReply<T>(reply, &std::free);
}

double MillisecondsBetween(Clock::time_point from, Clock::time_point to) {
    return std::chrono::duration<double, std::milli>(to - from).count();
}

}  // namespace

WindowWatch::WindowWatch() {
    int screenNumber = 0;
    connection_ = xcb_connect(nullptr, &screenNumber);
    if (xcb_connection_has_error(connection_) != 0) {
        xcb_disconnect(connection_);
        throw std::runtime_error("cannot connect to the X display (is DISPLAY set?)");
    }
    xcb_screen_iterator_t screens = xcb_setup_roots_iterator(xcb_get_setup(connection_));
    // Steps to the screen that DISPLAY names: for ":0.1" screenNumber is 1, so the iterator
    // advances once.
    for (int i = 0; i < screenNumber && screens.rem > 0; ++i) xcb_screen_next(&screens);
    root_ = screens.data->root;

    damage_.emplace(connection_);
    if (!damage_->Present()) throw std::runtime_error("the X server has no Damage extension");
    owner_.emplace(connection_);

    const char pidName[] = "_NET_WM_PID";
    auto atom =
        Own(xcb_intern_atom_reply(connection_, xcb_intern_atom(connection_, 0, sizeof pidName - 1, pidName), nullptr));
    if (atom) pidAtom_ = atom->atom;

    // Every window created as a child of the root: the programs' top-levels.
    const std::uint32_t mask = XCB_EVENT_MASK_SUBSTRUCTURE_NOTIFY;
    xcb_change_window_attributes(connection_, root_, XCB_CW_EVENT_MASK, &mask);
    // Nothing here waits for a reply, so without the flush the request could sit in xcb's buffer
    // while the first windows are created.
    xcb_flush(connection_);
}

// Stop comes first, as it still reads events from the connection.
WindowWatch::~WindowWatch() {
    Stop();
    xcb_disconnect(connection_);
}

WindowWatch::Start WindowWatch::Run(const std::vector<std::string>& command, std::chrono::milliseconds timeout,
                                    bool keepOutput) {
    Start result;
    DrainEvents(false);  // whatever the previous program left behind
    created_.clear();
    window_ = XCB_NONE;
    shownAt_.reset();
    firstDrawnAt_.reset();
    paintedAt_.reset();
    firstPaint_.reset();

    std::vector<char*> argv;
    for (const std::string& word : command) argv.push_back(const_cast<char*>(word.c_str()));
    argv.push_back(nullptr);
    posix_spawn_file_actions_t actions;
    posix_spawn_file_actions_init(&actions);
    if (!keepOutput) {
        // The order matters: stdout is opened on /dev/null first, then stderr is made a copy of
        // it.
        posix_spawn_file_actions_addopen(&actions, STDOUT_FILENO, "/dev/null", O_WRONLY, 0);
        posix_spawn_file_actions_adddup2(&actions, STDOUT_FILENO, STDERR_FILENO);
    }
    // Taken before the spawn, so the cost of creating the process is part of every figure.
    execAt_ = Clock::now();
    const int spawned = posix_spawnp(&pid_, argv[0], &actions, nullptr, argv.data(), environ);
    posix_spawn_file_actions_destroy(&actions);
    // posix_spawnp returns the error number itself instead of setting errno.
    if (spawned != 0) {
        pid_ = -1;
        result.failure = "cannot start " + command.front() + ": " + std::strerror(spawned);
        return result;
    }
    result.pid = pid_;

    const Clock::time_point deadline = execAt_ + timeout;
    while (!paintedAt_) {
        if (int status = 0; waitpid(pid_, &status, WNOHANG) == pid_) {
            // The child has just been reaped and its id may be reused, so it is forgotten here,
            // lest Stop signal another process.
            pid_ = -1;
            result.failure = command.front() + " ended before its window was painted";
            return result;
        }
        // Events may already wait in xcb's queue, read in while a reply was
        // awaited, so the queue comes before the socket.
        if (xcb_generic_event_t* event = xcb_poll_for_event(connection_)) {
            Handle(*event, Clock::now());
            std::free(event);
            continue;
        }
        if (xcb_connection_has_error(connection_) != 0) throw std::runtime_error("lost the X display");
        if (Clock::now() >= deadline) {
            // The program is still running at this point and pid_ is kept, so the caller has to
            // call Stop.
            result.failure = command.front() +
                             (shownAt_ ? " showed a window but drew nothing into it" : " showed no window") +
                             " in time";
            return result;
        }
        // Waits 50 ms at most, because a program that ends without causing any X event would
        // otherwise go unnoticed until the deadline.
        WaitForEvents(std::min(deadline, Clock::now() + std::chrono::milliseconds(50)));
    }
    result.shownMs = MillisecondsBetween(execAt_, *shownAt_);
    result.firstDrawingMs = MillisecondsBetween(execAt_, *firstDrawnAt_);
    result.firstPaintMs = MillisecondsBetween(execAt_, *paintedAt_);
    return result;
}

// Moves the run forward by one event. `at` is when the event was taken from the queue; the round
// trips made below come later and so do not add to the times recorded.
void WindowWatch::Handle(const xcb_generic_event_t& event, Clock::time_point at) {
    // The top bit only marks events sent by another client with SendEvent.
    const std::uint8_t type = event.response_type & 0x7F;
    if (type == 0) return;  // an error: mostly windows gone, or ones that cannot be drawn on
    if (type == XCB_CREATE_NOTIFY) {
        const auto& created = reinterpret_cast<const xcb_create_notify_event_t&>(event);
        if (created.parent != root_) return;
        Track(created.window);
        const xcb_rectangle_t area = {created.x, created.y, created.width, created.height};
        Trace(at, "created", created.window, &area);
        return;
    }
    if (type == XCB_MAP_NOTIFY) {
        const auto& mapped = reinterpret_cast<const xcb_map_notify_event_t&>(event);
        // The first of the program's top-levels to be mapped is the one watched for the whole run;
        // later ones do not replace it. The cheap tests come first, since asking for the owner
        // takes a round trip.
        if (window_ == XCB_NONE && created_.count(mapped.window) != 0 && BelongsToProgram(mapped.window))
            window_ = mapped.window;
        if (created_.count(mapped.window) != 0) Trace(at, "mapped", mapped.window);
        // The window manager maps its frame around the window after the
        // window itself; only then is the window on screen.
        if (window_ != XCB_NONE && !shownAt_ && IsViewable(window_)) {
            shownAt_ = at;
            auto geometry = Own(xcb_get_geometry_reply(connection_, xcb_get_geometry(connection_, window_), nullptr));
            coverage_.Reset(geometry ? geometry->width : 0, geometry ? geometry->height : 0);
            Trace(at, "viewable", window_);
        }
        return;
    }
    if (type == XCB_CONFIGURE_NOTIFY) {
        const auto& configured = reinterpret_cast<const xcb_configure_notify_event_t&>(event);
        const xcb_rectangle_t area = {configured.x, configured.y, configured.width, configured.height};
        // A top-level's change can be reported twice, to the root's selection and to the window's
        // own. Only the latter is used, where event and window are the same.
        if (configured.window != window_ || configured.event != window_) return;
        Trace(at, "configured", window_, &area);
        if (!shownAt_) return;
        coverage_.Resize(configured.width, configured.height);
        CheckPainted(at);
        return;
    }
    // The server assigns extension event numbers at run time, so this one cannot be a constant.
    if (type == damage_->NotifyEventType()) {
        const auto& damaged = reinterpret_cast<const DamageNotifyEvent&>(event);
        if (damaged.drawable == window_) Trace(at, "drawn", window_, &damaged.area);
        // Tested before paintedAt_ can be set below, so the listener does not get the drawing that
        // completes the first paint, only those after it.
        if (damaged.drawable == window_ && paintedAt_ && drawingListener_) drawingListener_(damaged.area, at);
        if (damaged.drawable != window_ || !shownAt_ || paintedAt_) return;
        if (!firstDrawnAt_) firstDrawnAt_ = at;
        // The report carries the window's size, so coverage follows a resize even if its
        // ConfigureNotify has not been handled yet.
        coverage_.Resize(damaged.geometry.width, damaged.geometry.height);
        coverage_.Draw(damaged.area.x, damaged.area.y, damaged.area.width, damaged.area.height);
        CheckPainted(at);
    }
}

// Complete coverage is necessary but not sufficient: the pixels are fetched and must show more
// than one colour. If they do not, coverage starts again from nothing and the whole window has to
// be drawn once more.
void WindowWatch::CheckPainted(Clock::time_point at) {
    if (paintedAt_ || !coverage_.Complete()) return;
    std::optional<Image> image = Grab(window_);
    if (!image || image->pixels.empty()) return;
    // Should the server have cleared the window to its background, that
    // drawing is all one colour; the program's own never is.
    const std::uint32_t first = image->pixels.front();
    if (std::all_of(image->pixels.begin(), image->pixels.end(),
                    [first](std::uint32_t pixel) { return pixel == first; })) {
        coverage_.Reset(coverage_.Width(), coverage_.Height());
        return;
    }
    paintedAt_ = at;
    firstPaint_ = std::move(image);
    Trace(at, "painted", window_);
}

// Runs for every child of the root, before its owner is known: ownership is only asked once the
// window is mapped, and drawing should be reported from the start. Should the window be gone
// already, the errors arrive as events of type 0, which Handle drops.
void WindowWatch::Track(xcb_window_t window) {
    created_.insert(window);
    const std::uint32_t mask = XCB_EVENT_MASK_STRUCTURE_NOTIFY;
    xcb_change_window_attributes(connection_, window, XCB_CW_EVENT_MASK, &mask);
    damage_->ReportEveryRectangle(window);
    xcb_flush(connection_);
}

// The server's word comes first; _NET_WM_PID is read only when it has none. Either must equal pid_
// exactly, so a window opened by a child of the started program does not count.
bool WindowWatch::BelongsToProgram(xcb_window_t window) {
    if (const std::optional<pid_t> owner = owner_->ProcessOf(window)) return *owner == pid_;
    auto reply = Own(xcb_get_property_reply(
        connection_, xcb_get_property(connection_, 0, window, pidAtom_, XCB_ATOM_CARDINAL, 0, 1), nullptr));
    // A window without the property gives a value of 0 bytes, one process id gives 4.
    if (!reply || xcb_get_property_value_length(reply.get()) != 4) return false;
    std::uint32_t pid = 0;
    std::memcpy(&pid, xcb_get_property_value(reply.get()), sizeof pid);
    return static_cast<pid_t>(pid) == pid_;
}

// Viewable means that the window and all its ancestors are mapped, so a mapped window inside a
// frame not yet mapped does not pass.
bool WindowWatch::IsViewable(xcb_window_t window) {
    auto reply =
        Own(xcb_get_window_attributes_reply(connection_, xcb_get_window_attributes(connection_, window), nullptr));
    return reply && reply->map_state == XCB_MAP_STATE_VIEWABLE;
}

// Empty when the window is gone or the server refuses the image, as it does if the window shrank
// after its size was asked or reaches beyond the screen.
std::optional<WindowWatch::Image> WindowWatch::Grab(xcb_window_t window) {
    auto geometry = Own(xcb_get_geometry_reply(connection_, xcb_get_geometry(connection_, window), nullptr));
    if (!geometry) return std::nullopt;
    auto reply = Own(xcb_get_image_reply(
        connection_,
        xcb_get_image(connection_, XCB_IMAGE_FORMAT_Z_PIXMAP, window, 0, 0, geometry->width, geometry->height, ~0U),
        nullptr));
    if (!reply) return std::nullopt;
    Image image;
    image.width = geometry->width;
    image.height = geometry->height;
    const auto bytes = static_cast<std::size_t>(xcb_get_image_data_length(reply.get()));
    const std::size_t count = std::size_t{image.width} * image.height;
    // For 200 x 100 pixels count is 20000 and 80000 bytes are needed; a 16-bit visual sends 40000
    // and is turned down.
    if (bytes < count * sizeof(std::uint32_t)) return std::nullopt;  // not a 24- or 32-bit visual
    image.pixels.resize(count);
    std::memcpy(image.pixels.data(), xcb_get_image_data(reply.get()), count * sizeof(std::uint32_t));
    for (std::uint32_t& pixel : image.pixels) pixel &= 0xFFFFFF;  // the padding byte is undefined
    return image;
}

// Also -1 when nothing was painted or the window can no longer be read, so it has to be called
// before Stop.
long WindowWatch::PixelsChangedSinceFirstPaint() {
    if (!firstPaint_ || window_ == XCB_NONE) return -1;
    const std::optional<Image> now = Grab(window_);
    if (!now || now->width != firstPaint_->width || now->height != firstPaint_->height) return -1;
    long changed = 0;
    for (std::size_t i = 0; i < now->pixels.size(); ++i) changed += now->pixels[i] != firstPaint_->pixels[i];
    return changed;
}

// Drains before each wait, and at least once even for a duration of 0, since events already in
// xcb's queue do not wake poll.
void WindowWatch::Pump(std::chrono::milliseconds duration) {
    const Clock::time_point until = Clock::now() + duration;
    do DrainEvents(true);
    while (WaitForEvents(until) || Clock::now() < until);
}

bool WindowWatch::PumpUntil(const std::function<bool()>& done, Clock::time_point until) {
    while (true) {
        DrainEvents(true);
        // Asked before the time is checked, so a condition met by the last batch still counts when
        // `until` has passed.
        if (done()) return true;
        const Clock::time_point now = Clock::now();
        if (now >= until) return false;
        // `done` may depend on the time alone.
        WaitForEvents(std::min(until, now + std::chrono::milliseconds(1)));
    }
}

void WindowWatch::Stop(std::chrono::milliseconds grace) {
    // Makes a second call harmless, and keeps kill from getting -1, which would signal every
    // process it may reach.
    if (pid_ <= 0) return;
    kill(pid_, SIGTERM);
    const Clock::time_point deadline = Clock::now() + grace;
    int status = 0;
    // waitpid gives 0 while the child still runs; any other result ends the wait, the child then
    // being reaped.
    while (waitpid(pid_, &status, WNOHANG) == 0) {
        if (Clock::now() > deadline) {
            kill(pid_, SIGKILL);
            waitpid(pid_, &status, 0);
            break;
        }
        std::this_thread::sleep_for(std::chrono::milliseconds(2));
    }
    pid_ = -1;
    DrainEvents(false);
}

// Looks only at the socket, so the caller must have emptied xcb's queue first. A signal restarts
// the wait with the time that is left.
bool WindowWatch::WaitForEvents(Clock::time_point until) {
    pollfd display = {xcb_get_file_descriptor(connection_), POLLIN, 0};
    while (true) {
        // Rounded up: with 0.3 ms left, rounding down would give 0 and return before `until`.
        const auto left = std::chrono::ceil<std::chrono::milliseconds>(until - Clock::now()).count();
        if (left <= 0) return false;
        const int ready = poll(&display, 1, static_cast<int>(left));
        if (ready > 0) return true;
        if (ready == 0 || errno != EINTR) return false;
    }
}

void WindowWatch::DrainEvents(bool handle) {
    // Handle may read further events into the queue while it awaits a reply; the loop takes those
    // as well.
    while (xcb_generic_event_t* event = xcb_poll_for_event(connection_)) {
        if (handle) Handle(*event, Clock::now());
        std::free(event);
    }
}

void WindowWatch::Trace(Clock::time_point at, const char* what, xcb_window_t window, const xcb_rectangle_t* area) {
    if (!trace_) return;
    std::fprintf(stderr, "  %9.3f ms  %-12s 0x%08x", MillisecondsBetween(execAt_, at), what, window);
    if (area != nullptr) std::fprintf(stderr, "  %d,%d %ux%u", area->x, area->y, area->width, area->height);
    std::fputc('\n', stderr);
}

}  // namespace bench
