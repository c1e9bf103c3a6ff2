// Start-up without a usable display. When Qt can connect to no display (no
// DISPLAY or WAYLAND_DISPLAY, one that refuses the connection, or a platform
// plugin named by QT_QPA_PLATFORM or -platform that is not installed), it
// writes several lines about its platform plugins and aborts the program.
// NoDisplayGuard turns that into one line saying why and exit code 1.
#pragma once

#include <QString>

namespace app {

// Between construction and Release (or destruction), Qt's messages are held
// back, so that a failure prints only its one line; Release hands the held
// ones, in order, to the message handler that was installed before. Create
// it just before the Qt application and release it right after.
class NoDisplayGuard {
public:
    explicit NoDisplayGuard(const QString& programName);
    ~NoDisplayGuard();
    NoDisplayGuard(const NoDisplayGuard&) = delete;
    NoDisplayGuard& operator=(const NoDisplayGuard&) = delete;

    void Release();
};

}  // namespace app
