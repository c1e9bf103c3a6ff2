// The event types the controls raise, and the one place that runs a handler.
#pragma once

#include <functional>

namespace platform {

class TControl;

// OnClick and the like: the control that raised the event.
using TNotifyEvent = std::function<void(TControl* Sender)>;
// OnKeyPress: the typed character as one byte; the handler may replace it,
// and '\0' means the key is dropped.
using TKeyPressEvent = std::function<void(TControl* Sender, char& Key)>;

// Runs an event handler and catches the std::exception it throws, which goes
// to the application's handler (the error box) instead of unwinding through
// Qt's event loop. Returns false when the handler failed.
bool RunHandlerShowingFailure(const std::function<void()>& handler);

}  // namespace platform
