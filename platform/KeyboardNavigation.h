// The keys that move the focus or press a button rather than type.
#pragma once

#include <optional>

class QKeyEvent;

namespace platform {

enum class NavigationDirection { Forward, Backward };

// Return or keypad Enter without Shift, Ctrl or Alt.
bool IsPlainEnter(const QKeyEvent& event);

// The arrow keys without Shift, Ctrl or Alt: Right and Down forward, Left and
// Up backward.
std::optional<NavigationDirection> ArrowDirection(const QKeyEvent& event);

}  // namespace platform
