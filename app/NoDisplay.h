// Start-up where Qt can start none of its platform plugins: no display, one
// that refuses the connection, or a platform plugin that is not installed.
// Qt decides which plugins to try and why each fails; in place of its lines
// and its abort, the program says so in one line, "<program>: cannot use the
// display: <Qt's reason>", and ends with exit code 1.
#pragma once

namespace app {

// Between construction and Release (or destruction), Qt's messages are held
// back, so that a failure prints only its one line. A fatal message, which is
// how Qt ends a program whose platform plugins all failed to start, prints
// the line instead, with the held messages of Qt's platform categories
// (qt.qpa.*) as the reason, and ends the program with exit code 1. Release
// hands the held messages, in order, to the message handler that was
// installed before. Create it just before the Qt application and release it
// right after.
class NoDisplayGuard {
public:
    NoDisplayGuard();
    ~NoDisplayGuard();
    NoDisplayGuard(const NoDisplayGuard&) = delete;
    NoDisplayGuard& operator=(const NoDisplayGuard&) = delete;

    void Release();
};

}  // namespace app
