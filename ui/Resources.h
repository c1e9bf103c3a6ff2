// The window's compiled-in resources: its description, the picture and the icon.
#pragma once

#include <QIcon>

namespace ui {

inline constexpr const char* kForm1Description = ":/ui/Unit1.json";
// With its suffix, Qt picks the PNG reader by the name; without one it would
// look the file up in the system's MIME database (some 0.5 ms and 0.8 MB).
inline constexpr const char* kMainIcon = ":/ui/MAINICON.png";

// What the picture shows, in one line, for those who cannot see it: the
// formula as drawn (what the program computes differs: equation::EvaluateEquation).
inline constexpr const char* kFormulaDescription =
    "Формула: кубический корень из дроби, в числителе которой (x − 0.5) в степени 1/2, "
    "а в знаменателе квадратный корень из произведения (x − x/2) на (x + x/2) в кубе.";

// Registers the resources of this library with Qt: a static library's
// resources are not linked in until something calls for them.
void LoadResources();

// The program's icon MAINICON.
QIcon MainIcon();

}  // namespace ui
