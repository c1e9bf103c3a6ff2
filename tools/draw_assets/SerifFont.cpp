#include "SerifFont.h"

#include <QFontDatabase>
#include <QFontInfo>
#include <QStringList>

#include <stdexcept>

QFont SerifFont(int pixelSize, bool italic, bool bold) {
    if (!QFontDatabase::families().contains(QLatin1String(kSerifFamily))) {
        throw std::runtime_error(std::string(kSerifFamily) + " is not installed (Debian package fonts-liberation2)");
    }
    QFont font(QString::fromLatin1(kSerifFamily));
    font.setPixelSize(pixelSize);
    font.setItalic(italic);
    font.setBold(bold);
    // Unhinted outlines: the layout places glyphs at fractional positions, and
    // hinting would bend each glyph towards a pixel grid it is not on.
    font.setHintingPreference(QFont::PreferNoHinting);
    font.setKerning(true);
    const QFontInfo info(font);
    if (info.family() != QLatin1String(kSerifFamily) || info.italic() != italic || info.bold() != bold) {
        throw std::runtime_error("font " + font.toString().toStdString() + " resolved to " +
                                 info.family().toStdString());
    }
    return font;
}
