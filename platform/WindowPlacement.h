// Keeping a window where the user can reach it.
#pragma once

#include <QPoint>
#include <QRect>

namespace platform {

// The top-left corner for a window whose frame would be `frame` so that it
// lies inside `area`: moved just enough along each axis, and where it is
// larger than the area, with its top-left corner at the area's, so that the
// caption and the top-left of the window stay reachable.
QPoint KeptInside(const QRect& frame, const QRect& area);

}  // namespace platform
