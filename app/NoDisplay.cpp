#include "app/NoDisplay.h"

#include <QMessageLogContext>
#include <QRegularExpression>
#include <QStringList>
#include <QtGlobal>
#include <cstdio>
#include <cstdlib>
#include <mutex>
#include <optional>
#include <string>
#include <vector>

namespace app {
namespace {

// A message as Qt gave it, with copies of the context's strings.
struct HeldMessage {
    QtMsgType type;
    std::string file;
    int line;
    std::string function;
    std::string category;
    QString text;
};

struct Held {
    std::mutex mutex;
    bool holding = false;
    QString programName;
    QtMessageHandler previous = nullptr;
    std::vector<HeldMessage> messages;
};

Held& held() {
    static Held instance;
    return instance;
}

void Replay(QtMessageHandler handler, const std::vector<HeldMessage>& messages) {
    for (const HeldMessage& m : messages) {
        const QMessageLogContext context(m.file.empty() ? nullptr : m.file.c_str(), m.line,
                                         m.function.empty() ? nullptr : m.function.c_str(),
                                         m.category.empty() ? nullptr : m.category.c_str());
        handler(m.type, context, m.text);
    }
}

// The platform plugins a held message names after `lead`, as in Qt's
// 'Could not find the Qt platform plugin "foo" in ""'.
QStringList PluginsNamed(const std::vector<HeldMessage>& messages, const QString& lead) {
    const QRegularExpression pattern(QRegularExpression::escape(lead) + QStringLiteral(" \"([^\"]*)\""));
    QStringList plugins;
    for (const HeldMessage& m : messages)
        if (const auto match = pattern.match(m.text); match.hasMatch()) plugins << match.captured(1);
    return plugins;
}

// The X display the xcb plugin tried, from its "could not connect to display
// :99": empty when it had none to try, nothing when it said nothing.
std::optional<QString> XDisplayTried(const std::vector<HeldMessage>& messages) {
    static const QRegularExpression pattern(QStringLiteral("could not connect to display ?(.*)$"));
    for (const HeldMessage& m : messages)
        if (const auto match = pattern.match(m.text); match.hasMatch()) return match.captured(1).trimmed();
    return std::nullopt;
}

QString Quoted(const QString& text) { return u'"' + text + u'"'; }

// Why no display could be used, in a few words.
QString Reason(const std::vector<HeldMessage>& messages) {
    const QString x = qEnvironmentVariable("DISPLAY");
    const QString wayland = qEnvironmentVariable("WAYLAND_DISPLAY");
    QStringList reasons;
    const std::optional<QString> xTried = XDisplayTried(messages);
    bool onlyUnset = true;
    for (const QString& plugin : PluginsNamed(messages, QStringLiteral("Could not load the Qt platform plugin"))) {
        if (plugin == QLatin1String("xcb") && xTried && xTried->isEmpty()) {
            reasons << QStringLiteral("DISPLAY is not set");
        } else if (plugin == QLatin1String("xcb") && xTried) {
            reasons << QStringLiteral("cannot connect to the X display %1").arg(Quoted(*xTried));
            onlyUnset = false;
        } else if (plugin.startsWith(QLatin1String("wayland")) && wayland.isEmpty()) {
            reasons << QStringLiteral("WAYLAND_DISPLAY is not set");
        } else if (plugin.startsWith(QLatin1String("wayland"))) {
            reasons << QStringLiteral("cannot connect to the Wayland display %1").arg(Quoted(wayland));
            onlyUnset = false;
        } else {
            reasons << QStringLiteral("Qt's platform plugin %1 cannot start").arg(Quoted(plugin));
            onlyUnset = false;
        }
    }
    for (const QString& plugin : PluginsNamed(messages, QStringLiteral("Could not find the Qt platform plugin"))) {
        reasons << QStringLiteral("Qt's platform plugin %1 is not installed").arg(Quoted(plugin));
        onlyUnset = false;
    }
    reasons.removeDuplicates();
    if (reasons.isEmpty()) return QStringLiteral("Qt could start none of its platform plugins");
    if (onlyUnset && x.isEmpty() && wayland.isEmpty())
        return QStringLiteral("neither DISPLAY nor WAYLAND_DISPLAY is set");
    return reasons.join(QStringLiteral("; "));
}

// Qt's words when it ends the program for want of a platform plugin.
bool IsNoPlatform(QtMsgType type, const QString& text) {
    return type == QtFatalMsg && text.contains(QLatin1String("no Qt platform plugin could be initialized"));
}

void HoldMessage(QtMsgType type, const QMessageLogContext& context, const QString& text) {
    Held& h = held();
    std::unique_lock lock(h.mutex);
    if (IsNoPlatform(type, text)) {
        const QByteArray line =
            (h.programName + QStringLiteral(": no display to show the window on: ") + Reason(h.messages) + u'\n')
                .toLocal8Bit();
        std::fwrite(line.constData(), 1, static_cast<std::size_t>(line.size()), stderr);
        std::fflush(stderr);
        // Nothing of the half-made application is worth tearing down.
        std::_Exit(1);
    }
    if (type == QtFatalMsg) {
        // Any other fatal message: everything as Qt would have written it.
        Replay(h.previous, h.messages);
        h.messages.clear();
        h.previous(type, context, text);
        return;
    }
    h.messages.push_back({type, context.file != nullptr ? context.file : "", context.line,
                          context.function != nullptr ? context.function : "",
                          context.category != nullptr ? context.category : "", text});
}

}  // namespace

NoDisplayGuard::NoDisplayGuard(const QString& programName) {
    Held& h = held();
    std::lock_guard lock(h.mutex);
    h.programName = programName;
    h.messages.clear();
    h.holding = true;
    h.previous = qInstallMessageHandler(HoldMessage);
}

NoDisplayGuard::~NoDisplayGuard() { Release(); }

void NoDisplayGuard::Release() {
    Held& h = held();
    std::lock_guard lock(h.mutex);
    if (!h.holding) return;
    h.holding = false;
    qInstallMessageHandler(h.previous);
    Replay(h.previous, h.messages);
    h.messages.clear();
}

}  // namespace app
