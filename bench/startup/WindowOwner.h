// Which process a window belongs to, as the X server knows it: the
// X-Resource extension reports the process at the other end of the client
// connection that created the window. Qt programs also name their process
// in _NET_WM_PID, but many others (xcalc, any Xt or Athena program) do not.
#pragma once

#include <optional>
#include <sys/types.h>
#include <xcb/xcb.h>

namespace bench {

class WindowOwner {
public:
    // Negotiates version 1.2 with the server; Present() is false when the
    // server lacks the extension or that version.
    explicit WindowOwner(xcb_connection_t* connection);

    bool Present() const { return present_; }

    // The process of the client that created `window`; empty when the server
    // does not know it (a client on another machine, or the window gone).
    std::optional<pid_t> ProcessOf(xcb_window_t window);

private:
    xcb_connection_t* connection_;
    bool present_ = false;
};

}  // namespace bench
