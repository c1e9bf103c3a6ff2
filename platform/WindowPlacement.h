// Keeping a window where the user can reach it.
#pragma once

#include <QRect>

namespace platform {

// The frame for a window that would have `frame`, so that it lies inside
// `area`: moved just enough along each axis; where it is larger than the area
// along an axis, as long as the area there and at its start, so that the
// caption, the frame's edges and every part of the window can be reached
// (the window scrolls what no longer fits).
QRect KeptInside(const QRect& frame, const QRect& area);

}  // namespace platform
