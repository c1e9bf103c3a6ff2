#pragma once

#include <QFont>

// The typeface of the picture and the icon. Loaded by family name and checked,
// so that a machine without it fails loudly instead of drawing with whatever
// fontconfig substitutes (which would also make the output differ from machine
// to machine).
inline constexpr const char* kSerifFamily = "Liberation Serif";

// Throws std::runtime_error when the family is not installed.
QFont SerifFont(int pixelSize, bool italic = false, bool bold = false);
