#include "app/NoDisplay.h"

#include "platform/Terminal.h"

#include <QMessageLogContext>
#include <QString>
#include <QStringList>
#include <cstdlib>
#include <mutex>
#include <string>
#include <string_view>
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

// Qt's platform plugins and its plugin loader write under "qt.qpa.".
bool IsPlatformCategory(std::string_view category) { return category.starts_with("qt.qpa."); }
// The loader ends each plugin it could not start with a line of its own: an
// information line for one it found, a warning for one it did not find.
// Before the information line it may warn of its own (from Qt 6.5, that the
// X11 plugin needs xcb-cursor0), of the same plugin.
bool IsLoaderCategory(std::string_view category) { return category == "qt.qpa.plugin"; }

// Why Qt started no platform: for each plugin it tried, what the plugin
// itself said, else what the loader said of it. Qt's fatal line (which only
// says that no plugin started) where none of them said anything.
QString Reason(const std::vector<HeldMessage>& messages, const QString& fatal) {
    QStringList reasons;
    QStringList loaderWarnings;  // not yet known to be of a plugin that spoke
    bool pluginSpoke = false;    // since the loader's last line on a found plugin
    for (const HeldMessage& m : messages) {
        if (!IsPlatformCategory(m.category)) continue;
        if (!IsLoaderCategory(m.category)) {
            // The warnings before were each the end of a plugin not found.
            reasons << loaderWarnings << m.text.trimmed();
            loaderWarnings.clear();
            pluginSpoke = true;
        } else if (m.type == QtInfoMsg) {
            // The end of a plugin found: the plugin's own lines, where it spoke, say why.
            if (!pluginSpoke) reasons << loaderWarnings << m.text.trimmed();
            loaderWarnings.clear();
            pluginSpoke = false;
        } else {
            loaderWarnings << m.text.trimmed();
        }
    }
    reasons << loaderWarnings;
    if (reasons.isEmpty()) reasons << fatal.section(u'\n', 0, 0).trimmed();
    // Joined into one sentence: each without its own final full stop.
    for (QString& reason : reasons)
        if (reason.endsWith(u'.')) reason.chop(1);
    return reasons.join(QStringLiteral("; "));
}

void HoldMessage(QtMsgType type, const QMessageLogContext& context, const QString& text) {
    Held& h = held();
    std::unique_lock lock(h.mutex);
    if (type == QtFatalMsg) {
        const QString reason = Reason(h.messages, text);
        lock.unlock();
        platform::PrintMessage(QStringLiteral("cannot use the display: ") + reason);
        // Qt would abort; nothing of the half-made application is worth tearing down.
        std::_Exit(1);
    }
    h.messages.push_back({type, context.file != nullptr ? context.file : "", context.line,
                          context.function != nullptr ? context.function : "",
                          context.category != nullptr ? context.category : "", text});
}

}  // namespace

NoDisplayGuard::NoDisplayGuard() {
    Held& h = held();
    std::lock_guard lock(h.mutex);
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
