#include "platform/Font.h"

#include "platform/Terminal.h"

#include <QFontDatabase>
#include <QFontMetrics>
#include <QGuiApplication>
#include <QHash>
#include <QSet>
#include <algorithm>
#include <cstdlib>

namespace platform {
namespace {

// Families the window names, with the free fonts that have
// their shapes and the Cyrillic letters the texts need, and the Debian
// packages that bring those.
struct Substitute {
    const char* described;
    const char* family;
    const char* package;
};
constexpr Substitute kSubstitutes[] = {
    {"MS Sans Serif", "Liberation Sans", "fonts-liberation2"},
};

// The layout is measured for the substitute's shapes, and any other font
// makes the texts outgrow their controls. The package depends on the font,
// but other installations may lack it, or have it where fontconfig, through
// which Qt finds every font, is not told to look (FONTCONFIG_FILE naming a
// configuration of its own): say so, once.
void ReportMissing(const Substitute& substitute) {
    static QSet<QString> reported;
    const QString family = QLatin1String(substitute.family);
    if (reported.contains(family)) return;
    reported.insert(family);
    PrintMessage(QStringLiteral("fontconfig does not find the font \"%1\", which stands in for \"%2\", so the "
                                "window's texts will not fit their controls; the package %3 provides it")
                     .arg(family, QLatin1String(substitute.described), QLatin1String(substitute.package)));
}

}  // namespace

// QFont::insertSubstitution would say the same to Qt, but Qt first sends a
// family that is not installed through fontconfig's fallback search: some
// 8 M instructions more at start-up than this lookup.
QString ResolveFontFamily(const QString& name) {
    // Each hasFamily asks fontconfig to resolve aliases, some 0.1 ms a time,
    // and every font set on a control comes here. Qt reads the installed
    // families once, at its first font request, and only fonts the program
    // added itself could change the answer; it adds none. Before the
    // application object exists Qt knows no fonts yet, so nothing is kept.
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

QFont TFont::ToQFont() const {
    QFont font(ResolveFontFamily(Name));
    font.setBold(Bold);
    if (Height < 0) {
        font.setPixelSize(-Height);
    } else if (Height > 0) {
        // A cell height: find the em size whose ascent + descent gives it.
        font.setPixelSize(Height);
        const int cell = QFontMetrics(font).height();
        if (cell > 0) font.setPixelSize(std::max(1, MulDivRound(Height, Height, cell)));
    }
    return font;
}

int MulDivRound(int value, int numerator, int denominator) {
    const long long product = static_cast<long long>(value) * numerator;
    const long long magnitude = (std::llabs(product) * 2 + std::llabs(denominator)) / (2LL * std::llabs(denominator));
    const bool negative = (product < 0) != (denominator < 0);
    return static_cast<int>(negative ? -magnitude : magnitude);
}

}  // namespace platform
