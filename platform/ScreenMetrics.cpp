#include "platform/ScreenMetrics.h"

#include <QFontMetrics>
#include <QGuiApplication>
#include <QRawFont>
#include <QScreen>
#include <cmath>

namespace platform {

ScreenMetrics ScreenMetrics::OfPrimaryScreen() {
    ScreenMetrics metrics;
    if (const QScreen* screen = QGuiApplication::primaryScreen())
        metrics.LogicalDpi = static_cast<int>(std::lround(screen->logicalDotsPerInch()));
    return metrics;
}

int ScreenMetrics::MeasureTextHeight(const QFont& font) {
    // A layout's text height is the height of the character cell, ascent
    // plus descent, internal leading included: 13 pixels for the 11-pixel
    // "MS Sans Serif" the layouts were drawn with. Qt's bounding rectangle of a
    // text spans exactly that cell (not the glyph's ink, which tightBoundingRect
    // gives: 8 pixels for the same "0").
    //
    // Laying the text out shapes it, and no control shows the window's own
    // font: that costs some 1.8 million instructions at start-up, 2 % of it.
    // Where the font's own face draws the "0" and Qt synthesises no bold, the
    // cell is that face's ascent plus descent, as Qt rounds their sum
    // (TextHeightTest holds the two equal over a sample of the installed fonts); a "0"
    // from a fallback face, or a synthesised bold, can give a taller cell.
    if (!font.bold()) {
        if (const QRawFont face = QRawFont::fromFont(font); face.isValid() && face.supportsCharacter(u'0'))
            return qRound(face.ascent() + face.descent());
    }
    return QFontMetrics(font).boundingRect(QStringLiteral("0")).height();
}

}  // namespace platform
