#include "platform/WindowPlacement.h"

#include <algorithm>

namespace platform {
namespace {

// The lower bound last: a window larger than the area starts at its start.
int KeptInside(int start, int length, int areaStart, int areaLength) {
    return std::max(areaStart, std::min(start, areaStart + areaLength - length));
}

}  // namespace

QPoint KeptInside(const QRect& frame, const QRect& area) {
    return {KeptInside(frame.x(), frame.width(), area.x(), area.width()),
            KeptInside(frame.y(), frame.height(), area.y(), area.height())};
}

}  // namespace platform
