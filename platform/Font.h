// A control's font: a family name, a height in pixels, bold or regular, and a
// colour.
#pragma once

#include "platform/Color.h"

#include <QFont>
#include <QString>

namespace platform {

struct TFont {
    QString Name = QStringLiteral("MS Sans Serif");
    // Negative: the characters' height in pixels (the em size). Positive: the
    // whole character cell, leading included.
    int Height = -11;
    bool Bold = false;
    TColor Color = QPalette::WindowText;

    bool operator==(const TFont&) const = default;

    // The Qt font that shows this one on this machine.
    QFont ToQFont() const;
};

// The family that stands in for `name` on this machine: `name` itself where
// it is installed, else a known metric-compatible replacement where that is.
QString ResolveFontFamily(const QString& name);

// value * numerator / denominator rounded to nearest, halves away from zero.
int MulDivRound(int value, int numerator, int denominator);

}  // namespace platform
