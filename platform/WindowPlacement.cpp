#include "platform/WindowPlacement.h"

#include <algorithm>

namespace platform {
namespace {

struct Span {
    int start;
    int length;
};

Span KeptInside(Span span, Span area) {
    const int length = std::min(span.length, area.length);
    return {std::max(area.start, std::min(span.start, area.start + area.length - length)), length};
}

}  // namespace

QRect KeptInside(const QRect& frame, const QRect& area) {
    const Span x = KeptInside({frame.x(), frame.width()}, {area.x(), area.width()});
    const Span y = KeptInside({frame.y(), frame.height()}, {area.y(), area.height()});
    return {x.start, y.start, x.length, y.length};
}

QPoint FramePosition(const FrameOffsets& offsets, const QSize& size, const QRect& screen) {
    return {offsets.fromRight ? screen.x() + screen.width() - size.width() - offsets.x : screen.x() + offsets.x,
            offsets.fromBottom ? screen.y() + screen.height() - size.height() - offsets.y : screen.y() + offsets.y};
}

}  // namespace platform
