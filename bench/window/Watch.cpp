#include "Watch.h"

#include "XRequests.h"

#include <algorithm>
#include <cerrno>
#include <csignal>
#include <cstdlib>
#include <cstring>
#include <fcntl.h>
#include <filesystem>
#include <fstream>
#include <memory>
#include <poll.h>
#include <spawn.h>
#include <stdexcept>
#include <sys/wait.h>
#include <thread>
#include <unistd.h>

extern char** environ;

namespace bench {
namespace {

template <class T>
std::unique_ptr<T, decltype(&std::free)> Own(T* reply) {
    return {reply, &std::free};
}

}  // namespace

Watch::Watch() {
    int screen = 0;
    x_ = xcb_connect(nullptr, &screen);
    if (xcb_connection_has_error(x_) != 0) {
        xcb_disconnect(x_);
        throw std::runtime_error("cannot connect to the X display (is DISPLAY set?)");
    }
    xcb_screen_iterator_t screens = xcb_setup_roots_iterator(xcb_get_setup(x_));
    for (int i = 0; i < screen && screens.rem > 0; ++i) xcb_screen_next(&screens);
    root_ = screens.data->root;

    const xcb_query_extension_reply_t* damage = xcb_get_extension_data(x_, &damageExtension);
    const xcb_query_extension_reply_t* xtest = xcb_get_extension_data(x_, &xtestExtension);
    if (damage == nullptr || !damage->present || xtest == nullptr || !xtest->present)
        throw std::runtime_error("the X server lacks the Damage or the XTEST extension");
    DamageQueryVersion query;
    xcb_generic_error_t* error = nullptr;
    const bool agreed =
        Own(xcb_wait_for_reply(x_, SendRequest(x_, damageExtension, 0, query, true), &error)) != nullptr;
    std::free(error);
    if (!agreed) throw std::runtime_error("the X server refused Damage 1.1");
    damageEvent_ = damage->first_event;

    // The key that types each symbol unshifted; the lowest key code where several do.
    const xcb_setup_t* setup = xcb_get_setup(x_);
    const auto count = static_cast<std::uint8_t>(setup->max_keycode - setup->min_keycode + 1);
    auto map =
        Own(xcb_get_keyboard_mapping_reply(x_, xcb_get_keyboard_mapping(x_, setup->min_keycode, count), nullptr));
    if (map) {
        const xcb_keysym_t* symbols = xcb_get_keyboard_mapping_keysyms(map.get());
        for (int i = count - 1; i >= 0; --i)
            if (xcb_keysym_t symbol = symbols[i * map->keysyms_per_keycode]; symbol != 0)
                keys_[symbol] = static_cast<xcb_keycode_t>(setup->min_keycode + i);
    }

    const char name[] = "_NET_WM_PID";
    if (auto atom = Own(xcb_intern_atom_reply(x_, xcb_intern_atom(x_, 0, sizeof name - 1, name), nullptr)))
        pidAtom_ = atom->atom;
    const std::uint32_t mask = XCB_EVENT_MASK_SUBSTRUCTURE_NOTIFY;
    xcb_change_window_attributes(x_, root_, XCB_CW_EVENT_MASK, &mask);
    xcb_flush(x_);
}

Watch::~Watch() {
    Stop();
    xcb_disconnect(x_);
}

Watch::Start Watch::Run(const std::vector<std::string>& command, std::chrono::milliseconds timeout) {
    Drain();  // whatever the previous program left behind
    created_.clear();
    window_ = other_ = XCB_NONE;
    shownAt_.reset();
    paintedAt_.reset();
    otherDrawnAt_.reset();

    std::vector<char*> argv;
    for (const std::string& word : command) argv.push_back(const_cast<char*>(word.c_str()));
    argv.push_back(nullptr);
    posix_spawn_file_actions_t actions;
    posix_spawn_file_actions_init(&actions);
    posix_spawn_file_actions_addopen(&actions, STDOUT_FILENO, "/dev/null", O_WRONLY, 0);
    posix_spawn_file_actions_adddup2(&actions, STDOUT_FILENO, STDERR_FILENO);
    const Clock::time_point start = Clock::now();
    const int spawned = posix_spawnp(&pid_, argv[0], &actions, nullptr, argv.data(), environ);
    posix_spawn_file_actions_destroy(&actions);
    if (spawned != 0) {
        pid_ = -1;
        throw std::runtime_error("cannot start " + command.front() + ": " + std::strerror(spawned));
    }
    const bool painted = PumpUntil(
        [&] {
            int status = 0;
            if (waitpid(pid_, &status, WNOHANG) != pid_) return paintedAt_.has_value();
            pid_ = -1;
            throw std::runtime_error(command.back() + " ended before its window was painted");
        },
        start + timeout);
    if (!painted)
        throw std::runtime_error(command.back() + (shownAt_ ? " did not paint its window" : " showed no window") +
                                 " in time");
    return {Ms(*shownAt_ - start), Ms(*paintedAt_ - start)};
}

void Watch::Stop(std::chrono::milliseconds grace) {
    if (pid_ <= 0) return;
    kill(pid_, SIGTERM);
    const Clock::time_point deadline = Clock::now() + grace;
    int status = 0;
    while (waitpid(pid_, &status, WNOHANG) == 0) {
        if (Clock::now() > deadline) {
            kill(pid_, SIGKILL);
            waitpid(pid_, &status, 0);
            break;
        }
        std::this_thread::sleep_for(std::chrono::milliseconds(2));
    }
    pid_ = -1;
    Drain();
}

bool Watch::PumpUntil(const std::function<bool()>& done, Clock::time_point until) {
    pollfd display = {xcb_get_file_descriptor(x_), POLLIN, 0};
    while (true) {
        // xcb may already hold events read in while it awaited a reply.
        while (xcb_generic_event_t* event = xcb_poll_for_event(x_)) {
            Handle(*event, Clock::now());
            std::free(event);
        }
        if (xcb_connection_has_error(x_) != 0) throw std::runtime_error("lost the X display");
        if (done()) return true;
        const Clock::time_point now = Clock::now();
        if (now >= until) return false;
        const auto wait = std::chrono::ceil<std::chrono::milliseconds>(
            std::min(until - now, Clock::duration(std::chrono::milliseconds(1))));
        poll(&display, 1, static_cast<int>(wait.count()));
    }
}

void Watch::Pump(std::chrono::milliseconds duration) {
    PumpUntil([] { return false; }, Clock::now() + duration);
}

void Watch::Handle(const xcb_generic_event_t& event, Clock::time_point at) {
    const std::uint8_t type = event.response_type & 0x7F;
    if (type == XCB_CREATE_NOTIFY) {
        const auto& created = reinterpret_cast<const xcb_create_notify_event_t&>(event);
        if (created.parent != root_) return;
        created_.insert(created.window);
        const std::uint32_t mask = XCB_EVENT_MASK_STRUCTURE_NOTIFY;
        xcb_change_window_attributes(x_, created.window, XCB_CW_EVENT_MASK, &mask);
        DamageCreate report{.damage = xcb_generate_id(x_), .drawable = created.window};
        SendRequest(x_, damageExtension, 1, report, false);
        xcb_flush(x_);
    } else if (type == XCB_MAP_NOTIFY) {
        const xcb_window_t mapped = reinterpret_cast<const xcb_map_notify_event_t&>(event).window;
        if (created_.count(mapped) != 0 && mapped != window_ && Ours(mapped)) {
            if (window_ == XCB_NONE) {
                window_ = mapped;
            } else {
                other_ = mapped;
                otherDrawnAt_.reset();
            }
        }
        // The window manager maps its frame around the window after the
        // window itself; only then is the window on screen.
        if (window_ != XCB_NONE && !shownAt_ && Viewable(window_)) {
            shownAt_ = at;
            auto geometry = Own(xcb_get_geometry_reply(x_, xcb_get_geometry(x_, window_), nullptr));
            width_ = geometry ? geometry->width : 0;
            height_ = geometry ? geometry->height : 0;
            drawn_.assign(static_cast<std::size_t>(width_) * height_, false);
            drawnCount_ = 0;
        }
    } else if (type == XCB_UNMAP_NOTIFY || type == XCB_DESTROY_NOTIFY) {
        // Both events have the window in the same place.
        if (reinterpret_cast<const xcb_unmap_notify_event_t&>(event).window == other_) other_ = XCB_NONE;
    } else if (type == XCB_CONFIGURE_NOTIFY) {
        const auto& configured = reinterpret_cast<const xcb_configure_notify_event_t&>(event);
        if (configured.window == window_ && shownAt_ && !paintedAt_)
            Draw({0, 0, 0, 0}, configured.width, configured.height, at);
    } else if (type == damageEvent_) {
        const auto& damage = reinterpret_cast<const DamageNotify&>(event);
        if (damage.drawable == other_) otherDrawnAt_ = at;
        if (damage.drawable != window_ || !shownAt_) return;
        if (paintedAt_) {
            if (onDrawn) onDrawn(damage.area, at);
        } else {
            Draw(damage.area, damage.geometry.width, damage.geometry.height, at);
        }
    }
}

// Marks `area` drawn in a window now `width` x `height` (what was drawn
// inside a new size stays drawn), and notes when the whole window is.
void Watch::Draw(const xcb_rectangle_t& area, int width, int height, Clock::time_point at) {
    if (width != width_ || height != height_) {
        std::vector<bool> resized(static_cast<std::size_t>(width) * height, false);
        drawnCount_ = 0;
        for (int y = 0; y < std::min(height, height_); ++y)
            for (int x = 0; x < std::min(width, width_); ++x)
                if (drawn_[static_cast<std::size_t>(y) * width_ + x]) {
                    resized[static_cast<std::size_t>(y) * width + x] = true;
                    ++drawnCount_;
                }
        drawn_ = std::move(resized);
        width_ = width;
        height_ = height;
    }
    for (int y = std::max(0, int{area.y}); y < std::min(height_, area.y + area.height); ++y)
        for (int x = std::max(0, int{area.x}); x < std::min(width_, area.x + area.width); ++x)
            if (const std::size_t i = static_cast<std::size_t>(y) * width_ + x; !drawn_[i]) {
                drawn_[i] = true;
                ++drawnCount_;
            }
    if (drawn_.empty() || drawnCount_ < drawn_.size()) return;
    // Should the server have cleared the window to its background, that is
    // all one colour; the program's own drawing never is.
    const std::optional<Image> image = Grab(window_);
    if (image && !image->pixels.empty() &&
        std::any_of(image->pixels.begin(), image->pixels.end(),
                    [&](std::uint32_t pixel) { return pixel != image->pixels.front(); })) {
        paintedAt_ = at;
    } else {
        drawn_.assign(drawn_.size(), false);
        drawnCount_ = 0;
    }
}

bool Watch::Ours(xcb_window_t window) {
    auto reply =
        Own(xcb_get_property_reply(x_, xcb_get_property(x_, 0, window, pidAtom_, XCB_ATOM_CARDINAL, 0, 1), nullptr));
    if (!reply || xcb_get_property_value_length(reply.get()) != 4) return false;
    std::uint32_t pid = 0;
    std::memcpy(&pid, xcb_get_property_value(reply.get()), sizeof pid);
    return static_cast<pid_t>(pid) == pid_;
}

bool Watch::Viewable(xcb_window_t window) {
    auto reply = Own(xcb_get_window_attributes_reply(x_, xcb_get_window_attributes(x_, window), nullptr));
    return reply && reply->map_state == XCB_MAP_STATE_VIEWABLE;
}

std::optional<Image> Watch::Grab(xcb_window_t window) {
    auto geometry = Own(xcb_get_geometry_reply(x_, xcb_get_geometry(x_, window), nullptr));
    if (!geometry) return std::nullopt;
    auto reply = Own(xcb_get_image_reply(
        x_, xcb_get_image(x_, XCB_IMAGE_FORMAT_Z_PIXMAP, window, 0, 0, geometry->width, geometry->height, ~0U),
        nullptr));
    const std::size_t count = std::size_t{geometry->width} * geometry->height;
    if (!reply || static_cast<std::size_t>(xcb_get_image_data_length(reply.get())) < count * 4)
        return std::nullopt;  // gone, or not a 24- or 32-bit visual
    Image image{geometry->width, geometry->height, std::vector<std::uint32_t>(count)};
    std::memcpy(image.pixels.data(), xcb_get_image_data(reply.get()), count * 4);
    for (std::uint32_t& pixel : image.pixels) pixel &= 0xFFFFFF;  // the padding byte is undefined
    return image;
}

void Watch::Tap(std::uint32_t keysym) {
    const auto key = keys_.find(keysym);
    if (key == keys_.end())
        throw std::runtime_error("the keyboard map has no key for keysym " + std::to_string(keysym));
    for (std::uint8_t type : {XCB_KEY_PRESS, XCB_KEY_RELEASE}) {
        XTestFakeInput input{.type = type, .detail = key->second};
        SendRequest(x_, xtestExtension, 2, input, false);
    }
    xcb_flush(x_);
}

void Watch::MovePointer(int x, int y) {
    XTestFakeInput motion{.type = XCB_MOTION_NOTIFY, .detail = 0, .root = root_};
    motion.rootX = static_cast<std::int16_t>(x);
    motion.rootY = static_cast<std::int16_t>(y);
    SendRequest(x_, xtestExtension, 2, motion, false);
    xcb_flush(x_);
}

void Watch::RoundTrip() { std::free(xcb_get_input_focus_reply(x_, xcb_get_input_focus(x_), nullptr)); }

xcb_window_t Watch::Focus() {
    auto reply = Own(xcb_get_input_focus_reply(x_, xcb_get_input_focus(x_), nullptr));
    return reply ? reply->focus : XCB_NONE;
}

void Watch::Drain() {
    while (xcb_generic_event_t* event = xcb_poll_for_event(x_)) std::free(event);
}

std::optional<long> ReadStatusKiB(pid_t pid, const std::string& key) {
    std::ifstream status("/proc/" + std::to_string(pid) + "/status");
    std::string line;
    while (std::getline(status, line))
        if (line.rfind(key + ":", 0) == 0) return std::strtol(line.c_str() + key.size() + 1, nullptr, 10);
    return std::nullopt;  // gone, or a zombie, which has no memory lines left
}

std::optional<std::chrono::nanoseconds> ReadCpuTime(pid_t pid) {
    std::error_code error;
    std::chrono::nanoseconds total{0};
    bool any = false;
    for (const auto& task : std::filesystem::directory_iterator("/proc/" + std::to_string(pid) + "/task", error)) {
        long long ns = 0;
        if (std::ifstream(task.path() / "schedstat") >> ns) {
            total += std::chrono::nanoseconds(ns);
            any = true;
        }
    }
    return any ? std::optional(total) : std::nullopt;
}

}  // namespace bench
