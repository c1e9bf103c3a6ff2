#pragma once

#include <QImage>

// The picture at the head of the main window: the equation, typeset black on
// white, as large as fits the picture with a margin, centred.
inline constexpr int kFormulaWidth = 279;
inline constexpr int kFormulaHeight = 168;

QImage DrawFormulaPicture();
