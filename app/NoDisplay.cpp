#include "app/NoDisplay.h"

#include "app/CommandLine.h"

#include <QDir>
#include <QFileInfo>
#include <QJsonArray>
#include <QJsonObject>
#include <QLibraryInfo>
#include <QMessageLogContext>
#include <QPluginLoader>
#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <mutex>
#include <string>
#include <vector>

namespace app {
namespace {

bool IsX11(const QString& platform) { return platform.compare(QLatin1String("xcb"), Qt::CaseInsensitive) == 0; }
bool IsWayland(const QString& platform) { return platform.startsWith(QLatin1String("wayland"), Qt::CaseInsensitive); }

// The platform plugins Qt tries, in its order: those -platform or
// QT_QPA_PLATFORM names (a list separated by ';', each with its ':' options),
// else Wayland where WAYLAND_DISPLAY or the session type asks for it, then X11.
QStringList PlatformsTried(const QStringList& arguments, bool& named) {
    QString list = QtOptionValue(arguments, u"platform");
    if (list.isEmpty()) list = qEnvironmentVariable("QT_QPA_PLATFORM");
    named = !list.isEmpty();
    if (!named) {
        const bool wayland = !qEnvironmentVariableIsEmpty("WAYLAND_DISPLAY") ||
                             qEnvironmentVariable("XDG_SESSION_TYPE") == QLatin1String("wayland");
        return wayland ? QStringList{QStringLiteral("wayland"), QStringLiteral("xcb")}
                       : QStringList{QStringLiteral("xcb")};
    }
    QStringList platforms;
    for (const QString& entry : list.split(u';', Qt::SkipEmptyParts)) platforms << entry.section(u':', 0, 0);
    return platforms;
}

QString XDisplay(const QStringList& arguments) {
    const QString option = QtOptionValue(arguments, u"display");
    return option.isEmpty() ? qEnvironmentVariable("DISPLAY") : option;
}

// Where Qt looks for platform plugins.
QStringList PluginFolders(const QStringList& arguments) {
    QStringList folders{QtOptionValue(arguments, u"platformpluginpath"),
                        qEnvironmentVariable("QT_QPA_PLATFORM_PLUGIN_PATH")};
    for (const QString& path : qEnvironmentVariable("QT_PLUGIN_PATH").split(QDir::listSeparator(), Qt::SkipEmptyParts))
        folders << path + QLatin1String("/platforms");
    folders << QLibraryInfo::path(QLibraryInfo::PluginsPath) + QLatin1String("/platforms");
    folders << QFileInfo(QFileInfo(QStringLiteral("/proc/self/exe")).symLinkTarget()).path() +
                   QLatin1String("/platforms");
    folders.removeAll(QString());
    return folders;
}

// Qt's own plugins are named after their platform, Wayland's aside; any
// other file is asked for the platforms it provides, as Qt asks.
bool Installed(const QString& platform, const QStringList& folders) {
    for (const QString& folder : folders) {
        if (QFileInfo::exists(folder + QLatin1String("/libq") + platform + QLatin1String(".so"))) return true;
        const QDir dir(folder);
        for (const QString& file : dir.entryList({QStringLiteral("*.so")}, QDir::Files)) {
            const QJsonArray keys =
                QPluginLoader(dir.filePath(file)).metaData().value(u"MetaData").toObject().value(u"Keys").toArray();
            if (std::any_of(keys.begin(), keys.end(), [&](const QJsonValue& key) {
                    return key.toString().compare(platform, Qt::CaseInsensitive) == 0;
                }))
                return true;
        }
    }
    return false;
}

QString Quoted(const QString& text) { return u'"' + text + u'"'; }

QString NotInstalled(const QString& platform) {
    return QStringLiteral("Qt's platform plugin %1 is not installed").arg(Quoted(platform));
}

// Why each platform Qt tried did not start, from what it was given.
QString WhyNotStarted(const QStringList& arguments) {
    bool named = false;
    const QStringList platforms = PlatformsTried(arguments, named);
    const QStringList folders = named ? PluginFolders(arguments) : QStringList();
    const QString x = XDisplay(arguments);
    const QString wayland = qEnvironmentVariable("WAYLAND_DISPLAY");
    QStringList reasons;
    for (const QString& platform : platforms) {
        if (named && !Installed(platform, folders))
            reasons << NotInstalled(platform);
        else if (IsX11(platform))
            reasons << (x.isEmpty() ? QStringLiteral("DISPLAY is not set")
                                    : QStringLiteral("cannot connect to the X display %1").arg(Quoted(x)));
        else if (IsWayland(platform))
            reasons << (wayland.isEmpty()
                            ? QStringLiteral("WAYLAND_DISPLAY is not set")
                            : QStringLiteral("cannot connect to the Wayland display %1").arg(Quoted(wayland)));
        else
            reasons << QStringLiteral("Qt's platform plugin %1 cannot start").arg(Quoted(platform));
    }
    reasons.removeDuplicates();
    return reasons.isEmpty() ? QStringLiteral("Qt could start none of its platform plugins")
                             : reasons.join(QStringLiteral("; "));
}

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
    QStringList arguments;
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

void HoldMessage(QtMsgType type, const QMessageLogContext& context, const QString& text) {
    Held& h = held();
    std::unique_lock lock(h.mutex);
    if (type == QtFatalMsg) {
        const QString programName = h.programName;
        const QStringList arguments = h.arguments;
        lock.unlock();  // what the reasons ask of Qt may have messages of its own
        const QByteArray line = NoDisplayLine(programName, WhyNotStarted(arguments)).toLocal8Bit();
        std::fwrite(line.constData(), 1, static_cast<std::size_t>(line.size()), stderr);
        std::fflush(stderr);
        // Qt would abort; nothing of the half-made application is worth tearing down.
        std::_Exit(1);
    }
    h.messages.push_back({type, context.file != nullptr ? context.file : "", context.line,
                          context.function != nullptr ? context.function : "",
                          context.category != nullptr ? context.category : "", text});
}

}  // namespace

std::optional<QString> MissingDisplay(const QStringList& arguments) {
    bool named = false;
    const QStringList platforms = PlatformsTried(arguments, named);
    if (named) {
        const QStringList folders = PluginFolders(arguments);
        QStringList missing;
        for (const QString& platform : platforms)
            if (!Installed(platform, folders)) missing << NotInstalled(platform);
        if (!platforms.isEmpty() && missing.size() == platforms.size()) return missing.join(QStringLiteral("; "));
    }
    const bool needDisplay = std::all_of(platforms.begin(), platforms.end(), [](const QString& platform) {
        return IsX11(platform) || IsWayland(platform);
    });
    if (needDisplay && XDisplay(arguments).isEmpty() && qEnvironmentVariableIsEmpty("WAYLAND_DISPLAY"))
        return QStringLiteral("neither DISPLAY nor WAYLAND_DISPLAY is set");
    return std::nullopt;
}

QString NoDisplayLine(const QString& programName, const QString& why) {
    return programName + QStringLiteral(": no display to show the window on: ") + why + u'\n';
}

NoDisplayGuard::NoDisplayGuard(const QString& programName, const QStringList& arguments) {
    Held& h = held();
    std::lock_guard lock(h.mutex);
    h.programName = programName;
    h.arguments = arguments;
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
