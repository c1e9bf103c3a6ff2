#pragma once

#include <QImage>

// The program's icon: a cube-root sign over an x on a blue tile. The design is
// laid out on a 32-unit grid so that at 32 pixels its strokes fall on whole
// pixels; other sizes scale it.
QImage DrawAppIcon(int size);  // full colour with alpha

// MAINICON, the window's and the task bar's icon: 32 × 32 in 16 colours.
QImage DrawMainIcon16();
