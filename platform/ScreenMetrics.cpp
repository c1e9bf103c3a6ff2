#include "platform/ScreenMetrics.h"

#include <QFontMetrics>
#include <QGuiApplication>
#include <QScreen>
#include <cmath>

namespace platform {

ScreenMetrics ScreenMetrics::OfPrimaryScreen() {
    ScreenMetrics metrics;
    if (const QScreen* screen = QGuiApplication::primaryScreen())
        metrics.LogicalDpi = static_cast<int>(std::lround(screen->logicalDotsPerInch()));
    metrics.TextHeight = &ScreenMetrics::MeasureTextHeight;
    return metrics;
}

int ScreenMetrics::MeasureTextHeight(const QFont& font) {
    // A layout's text height is the height of the character cell, ascent
    // plus descent, internal leading included: 13 pixels for the 11-pixel
    // "MS Sans Serif" the layouts were drawn with. Qt's bounding rectangle of a
    // text spans exactly that cell (not the glyph's ink, which tightBoundingRect
    // gives: 8 pixels for the same "0").
    return QFontMetrics(font).boundingRect(QStringLiteral("0")).height();
}

}  // namespace platform
