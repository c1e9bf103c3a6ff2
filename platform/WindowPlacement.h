// Keeping a window where the user can reach it.
#pragma once

#include <QPoint>
#include <QRect>
#include <QSize>

namespace platform {

// The frame for a window that would have `frame`, so that it lies inside
// `area`: moved just enough along each axis; where it is larger than the area
// along an axis, as long as the area there and at its start, so that the
// caption, the frame's edges and every part of the window can be reached
// (the window scrolls what no longer fits).
QRect KeptInside(const QRect& frame, const QRect& area);

// A frame's place as X programs are given it (-geometry +X+Y): x pixels
// from the screen's left edge, or with fromRight from its right edge; y from
// the top edge, or from the bottom one.
struct FrameOffsets {
    int x = 0;
    int y = 0;
    bool fromRight = false;
    bool fromBottom = false;
    bool operator==(const FrameOffsets&) const = default;
};

// The top-left corner of a frame of `size` at `offsets` on `screen`.
QPoint FramePosition(const FrameOffsets& offsets, const QSize& size, const QRect& screen);

}  // namespace platform
