#include "platform/KeyboardNavigation.h"

#include <QKeyEvent>

namespace platform {
namespace {

bool WithoutShiftCtrlAlt(const QKeyEvent& event) {
    return (event.modifiers() & (Qt::ShiftModifier | Qt::ControlModifier | Qt::AltModifier)) == 0;
}

}  // namespace

bool IsPlainEnter(const QKeyEvent& event) {
    return (event.key() == Qt::Key_Return || event.key() == Qt::Key_Enter) && WithoutShiftCtrlAlt(event);
}

std::optional<NavigationDirection> ArrowDirection(const QKeyEvent& event) {
    if (!WithoutShiftCtrlAlt(event)) return std::nullopt;
    switch (event.key()) {
        case Qt::Key_Right:
        case Qt::Key_Down:
            return NavigationDirection::Forward;
        case Qt::Key_Left:
        case Qt::Key_Up:
            return NavigationDirection::Backward;
        default:
            return std::nullopt;
    }
}

}  // namespace platform
