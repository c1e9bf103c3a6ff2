// The window's compiled-in resources: the picture and the icon.
#pragma once

#include <QIcon>
#include <QString>

namespace ui {

inline constexpr const char* kFormulaPicture = ":/ui/formula.jpg";
// With its suffix, Qt picks the PNG reader by the name; without one it would
// look the file up in the system's MIME database (some 0.5 ms and 0.8 MB).
inline constexpr const char* kMainIcon = ":/ui/MAINICON.png";

// What the picture shows, in one line, for those who cannot see it: the
// formula as drawn (what the program computes differs: equation::EvaluateEquation).
inline constexpr const char* kFormulaDescription =
    "Формула: кубический корень из дроби, в числителе которой (x − 0.5) в степени 1/2, "
    "а в знаменателе квадратный корень из произведения (x − x/2) на (x + x/2) в кубе.";

// The program's icon MAINICON.
inline QIcon MainIcon() { return QIcon(QString::fromLatin1(kMainIcon)); }

}  // namespace ui
