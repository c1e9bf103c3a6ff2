#include "AppIcon.h"

#include "SerifFont.h"

#include <QPainter>
#include <QPainterPath>
#include <QPolygonF>

#include <limits>
#include <vector>

namespace {

const QColor kBorder(0x16, 0x3a, 0x78);
const QColor kTile(0x2a, 0x5c, 0xb8);
const QColor kSign(Qt::white);
const QColor kLetter(0xff, 0xd2, 0x3f);

// The ink of one glyph, scaled to fit target and centred in it.
QPainterPath FittedGlyph(const QString& text, const QFont& font, const QRectF& target) {
    QPainterPath path;
    path.addText(0, 0, font, text);
    const QRectF ink = path.boundingRect();
    const double scale = std::min(target.width() / ink.width(), target.height() / ink.height());
    QTransform t;
    t.translate(target.center().x(), target.center().y());
    t.scale(scale, scale);
    t.translate(-ink.center().x(), -ink.center().y());
    return t.map(path);
}

void PaintDesign(QPainter& painter) {
    painter.setPen(QPen(kBorder, 1));
    painter.setBrush(kTile);
    painter.drawRoundedRect(QRectF(1.5, 1.5, 29, 29), 5.5, 5.5);

    // The radical as one outline: tick, heavy down-stroke, thin up-stroke and
    // vinculum. The up-stroke is two units wide and the vinculum spans y 6 to 8,
    // so at 32 pixels both have sharp edges.
    const QPolygonF radical{{
        {4.2, 19.2},  // tick, upper side
        {6.8, 16.4},  // knee
        {9.4, 16.4},
        {11.13, 20.62},  // where the heavy stroke meets the up-stroke
        {14.2, 6.0},
        {28.0, 6.0},  // vinculum
        {28.0, 8.0},
        {15.9, 8.0},
        {12.0, 26.5},  // foot
        {10.94, 26.5},
        {7.7, 18.6},
        {4.8, 20.4},  // tick, lower side
    }};
    painter.setPen(Qt::NoPen);
    painter.setBrush(kSign);
    painter.drawPolygon(radical);

    painter.setPen(Qt::NoPen);
    painter.fillPath(FittedGlyph(QStringLiteral("3"), SerifFont(64, false, true), QRectF(5, 6.5, 5.5, 8)), kSign);
    painter.fillPath(FittedGlyph(QStringLiteral("x"), SerifFont(64, true, true), QRectF(16, 10.5, 11.5, 14)), kLetter);
}

QColor Mix(const QColor& a, const QColor& b, double t) {
    return QColor::fromRgbF(float(a.redF() + (b.redF() - a.redF()) * t),
                            float(a.greenF() + (b.greenF() - a.greenF()) * t),
                            float(a.blueF() + (b.blueF() - a.blueF()) * t));
}

// Entry 0 is transparent; the rest are the design's colours and the steps
// between the ones that meet, which is what the anti-aliased edges need.
QList<QRgb> IconPalette() {
    QList<QRgb> palette{qRgba(0, 0, 0, 0), kBorder.rgb(), kTile.rgb(), kSign.rgb(), kLetter.rgb()};
    for (double t : {0.2, 0.4, 0.6, 0.8}) palette.append(Mix(kTile, kSign, t).rgb());
    for (double t : {0.25, 0.5, 0.75}) palette.append(Mix(kTile, kLetter, t).rgb());
    palette.append(Mix(kBorder, kTile, 0.5).rgb());
    return palette;
}

int NearestOpaque(const QList<QRgb>& palette, QRgb c) {
    int best = 1;
    int bestDistance = std::numeric_limits<int>::max();
    for (int i = 1; i < palette.size(); ++i) {
        const int dr = qRed(c) - qRed(palette[i]);
        const int dg = qGreen(c) - qGreen(palette[i]);
        const int db = qBlue(c) - qBlue(palette[i]);
        const int distance = 3 * dr * dr + 4 * dg * dg + 2 * db * db;
        if (distance < bestDistance) {
            bestDistance = distance;
            best = i;
        }
    }
    return best;
}

}  // namespace

QImage DrawAppIcon(int size) {
    QImage image(size, size, QImage::Format_ARGB32_Premultiplied);
    image.fill(Qt::transparent);
    QPainter painter(&image);
    painter.setRenderHint(QPainter::Antialiasing);
    painter.scale(size / 32.0, size / 32.0);
    PaintDesign(painter);
    return image;
}

QImage DrawMainIcon16() {
    const QImage full = DrawAppIcon(32).convertToFormat(QImage::Format_ARGB32);
    const QList<QRgb> palette = IconPalette();
    QImage icon(full.size(), QImage::Format_Indexed8);
    icon.setColorTable(palette);
    for (int y = 0; y < full.height(); ++y) {
        const QRgb* in = reinterpret_cast<const QRgb*>(full.constScanLine(y));
        uchar* out = icon.scanLine(y);
        // A 16-colour icon has a one-bit mask: a pixel is either in or out.
        for (int x = 0; x < full.width(); ++x) out[x] = qAlpha(in[x]) < 128 ? 0 : uchar(NearestOpaque(palette, in[x]));
    }
    return icon;
}
