// The key that presses a button rather than types. (Tab, Shift+Tab and the
// arrow keys on a button move the focus as Qt's widgets do.)
#pragma once

class QKeyEvent;

namespace platform {

// Return or keypad Enter without Shift, Ctrl or Alt.
bool IsPlainEnter(const QKeyEvent& event);

}  // namespace platform
