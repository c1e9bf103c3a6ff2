#include "platform/WaylandExit.h"

#include <QGuiApplication>
#include <cstdio>
#include <cstdlib>

// The sanitizer build's leak checker, which GCC announces by a macro, clang by a feature.
#if defined(__SANITIZE_ADDRESS__)
#define EQSOLVER_LEAK_CHECK
#elif defined(__has_feature)
#if __has_feature(address_sanitizer)
#define EQSOLVER_LEAK_CHECK
#endif
#endif
#ifdef EQSOLVER_LEAK_CHECK
#include <sanitizer/lsan_interface.h>
#endif

namespace platform {

int ExitBeforeWaylandTeardown(int exitCode) {
    // Qt 6.4's ~QWaylandDisplay can deadlock. Stopping its event thread, it may
    // find a read the main thread has just prepared for it and quit without
    // wl_display_cancel_read; the frame-callback thread then waits in
    // wl_display_read_events for that read forever, and the destructor waits
    // for that thread. No Qt 6 release is known to fix it: the newest
    // QtWaylandClient source read (one recent enough to speak wp_pointer_warp_v1)
    // still leaves EventThread::run on m_quitting without the cancel, and no
    // report of it was found in Qt's tracker. Once a release fixes it, the
    // bound below becomes that version.
#if QT_VERSION < QT_VERSION_CHECK(7, 0, 0)
    if (QGuiApplication::platformName().startsWith(u"wayland")) {
        std::fflush(nullptr);
#ifdef EQSOLVER_LEAK_CHECK
        __lsan_do_leak_check();  // the check at exit, which _Exit skips; Qt's objects are still held
#endif
        std::_Exit(exitCode);
    }
#endif
    return exitCode;
}

}  // namespace platform
