// Start-up without a usable display: no DISPLAY or WAYLAND_DISPLAY, one that
// refuses the connection, or a platform plugin named by QT_QPA_PLATFORM or
// -platform that is not installed. In place of Qt's lines about its platform
// plugins and its abort, the program says why in one line, "<program>: no
// display to show the window on: <why>", and ends with exit code 1.
#pragma once

#include <QString>
#include <QStringList>
#include <optional>

namespace app {

// Why no window can be shown, where that is known before Qt starts: neither
// DISPLAY nor WAYLAND_DISPLAY is set for platforms that need one, or none of
// the platform plugins named is installed. Nothing otherwise.
std::optional<QString> MissingDisplay(const QStringList& arguments);

// The one line for `why`, with its line break.
QString NoDisplayLine(const QString& programName, const QString& why);

// Between construction and Release (or destruction), Qt's messages are held
// back, so that a failure prints only its one line. A fatal message, which is
// how Qt ends a program whose platform plugins all failed to start, prints
// the line instead, naming the displays tried, and ends the program with exit
// code 1. Release hands the held messages, in order, to the message handler
// that was installed before. Create it just before the Qt application and
// release it right after.
class NoDisplayGuard {
public:
    NoDisplayGuard(const QString& programName, const QStringList& arguments);
    ~NoDisplayGuard();
    NoDisplayGuard(const NoDisplayGuard&) = delete;
    NoDisplayGuard& operator=(const NoDisplayGuard&) = delete;

    void Release();
};

}  // namespace app
