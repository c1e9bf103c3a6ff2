// The one place that runs the program's event handlers: a failure a handler
// raises goes to the application's handler (the error box) instead of
// unwinding through Qt, which is not built to pass exceptions on.
#pragma once

#include <QObject>
#include <functional>

namespace platform {

// Runs `handler` and catches the std::exception it throws, which the
// application's handler shows. Returns false when the handler failed.
bool RunHandlerShowingFailure(const std::function<void()>& handler);

// Connects `signal` of `sender` to the handler `method` of `receiver`, run
// by RunHandlerShowingFailure.
template <class Sender, class Signal, class Receiver>
void ConnectHandler(Sender* sender, Signal signal, Receiver* receiver, void (Receiver::*method)()) {
    QObject::connect(sender, signal, receiver,
                     [receiver, method] { RunHandlerShowingFailure([receiver, method] { (receiver->*method)(); }); });
}

}  // namespace platform
