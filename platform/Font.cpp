#include "platform/Font.h"

#include "platform/Terminal.h"

#include <QFileInfo>
#include <QFontDatabase>
#include <QGuiApplication>
#include <QHash>
#include <QSet>

namespace platform {
namespace {

// Families the window names, with the free fonts that have their shapes and
// the Cyrillic letters the texts need, the Debian packages that bring those
// and where Debian's releases put the regular face (Debian 12's
// fonts-liberation2, and the fonts-liberation that took it over in 13).
struct Substitute {
    const char* described;
    const char* family;
    const char* package;
    const char* files[2];
};
constexpr Substitute kSubstitutes[] = {
    {"MS Sans Serif",
     "Liberation Sans",
     "fonts-liberation2",
     {"/usr/share/fonts/truetype/liberation2/LiberationSans-Regular.ttf",
      "/usr/share/fonts/truetype/liberation/LiberationSans-Regular.ttf"}},
};

// The layout is measured for the substitute's shapes, and any other font
// makes the texts outgrow their controls. The package depends on the font,
// but other installations may lack it, or have it where fontconfig, through
// which Qt finds every font, is not told to look (FONTCONFIG_FILE naming a
// configuration of its own): say which, once.
void ReportMissing(const Substitute& substitute) {
    static QSet<QString> reported;
    const QString family = QLatin1String(substitute.family);
    if (reported.contains(family)) return;
    reported.insert(family);
    QString installed;
    for (const char* file : substitute.files)
        if (installed.isEmpty() && QFileInfo::exists(QLatin1String(file))) installed = QLatin1String(file);
    PrintMessage(
        MissingFontMessage(family, QLatin1String(substitute.described), QLatin1String(substitute.package), installed));
}

}  // namespace

QString MissingFontMessage(const QString& family, const QString& described, const QString& package,
                           const QString& installed) {
    const QString missing = QStringLiteral(
                                "fontconfig does not find the font \"%1\", which stands in for \"%2\", so the "
                                "window's texts will not fit their controls; ")
                                .arg(family, described);
    if (!installed.isEmpty())
        return missing + QStringLiteral(
                             "its file %1 is there, but fontconfig's configuration (FONTCONFIG_FILE, "
                             "FONTCONFIG_PATH) does not look for fonts there")
                             .arg(installed);
    return missing + QStringLiteral("the package %1 provides it").arg(package);
}

// QFont::insertSubstitution would say the same to Qt, but Qt first sends a
// family that is not installed through fontconfig's fallback search: some
// 8 M instructions more at start-up than this lookup.
QString ResolveFontFamily(const QString& name) {
    // Each hasFamily asks fontconfig to resolve aliases, some 0.1 ms a time.
    // Qt reads the installed families once, at its first font request, and
    // only fonts the program added itself could change the answer; it adds
    // none. Before the application object exists Qt knows no fonts yet, so
    // nothing is kept.
    static QHash<QString, QString> resolved;
    const bool fontsKnown = qobject_cast<QGuiApplication*>(QCoreApplication::instance()) != nullptr;
    if (const auto known = resolved.constFind(name); fontsKnown && known != resolved.constEnd()) return *known;
    QString family = name;
    if (!QFontDatabase::hasFamily(name)) {
        for (const Substitute& substitute : kSubstitutes) {
            if (name.compare(QLatin1String(substitute.described), Qt::CaseInsensitive) != 0) continue;
            // An installed family has styles; the list of every family costs
            // a good 0.3 million instructions on a desktop with many fonts.
            if (!QFontDatabase::styles(QLatin1String(substitute.family)).isEmpty())
                family = QLatin1String(substitute.family);
            else if (fontsKnown)
                ReportMissing(substitute);
            break;
        }
    }
    if (fontsKnown) resolved.insert(name, family);
    return family;
}

}  // namespace platform
