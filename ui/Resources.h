// The window's compiled-in resources: the picture and the icon.
#pragma once

#include <QIcon>
#include <QImageReader>
#include <QPixmap>
#include <QString>

namespace ui {

inline constexpr const char* kFormulaPicture = ":/ui/formula.jpg";
inline constexpr const char* kMainIcon = ":/ui/MAINICON.png";

// What the picture shows, in one line, for those who cannot see it: the
// formula as drawn (what the program computes differs: equation::EvaluateEquation).
inline constexpr const char* kFormulaDescription =
    "Формула: кубический корень из дроби, в числителе которой (x − 0.5) в степени 1/2, "
    "а в знаменателе квадратный корень из произведения (x − x/2) на (x + x/2) в кубе.";

// The program's icon MAINICON. Read as what it is, a PNG: QIcon would ask
// every image plugin whether it reads the file first (some 2 million
// instructions, two plugins loaded for nothing).
inline QIcon MainIcon() {
    QImageReader reader(QString::fromLatin1(kMainIcon), "png");
    reader.setAutoDetectImageFormat(false);
    return QIcon(QPixmap::fromImage(reader.read()));
}

}  // namespace ui
