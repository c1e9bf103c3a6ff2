#include "platform/DestroyedWindowWatch.h"

#include <QCoreApplication>
#include <QGuiApplication>
#include <QMetaObject>
#include <xcb/xcb.h>

namespace platform {

DestroyedWindowWatch::DestroyedWindowWatch(QWidget* window) : window_(window) {
    if (QGuiApplication::platformName() == QLatin1String("xcb"))
        QCoreApplication::instance()->installNativeEventFilter(this);
}

DestroyedWindowWatch::~DestroyedWindowWatch() {
    if (QCoreApplication* application = QCoreApplication::instance()) application->removeNativeEventFilter(this);
}

bool DestroyedWindowWatch::nativeEventFilter(const QByteArray& eventType, void* message, qintptr* /*result*/) {
    if (eventType != "xcb_generic_event_t") return false;
    const auto* event = static_cast<const xcb_generic_event_t*>(message);
    if ((event->response_type & ~0x80) != XCB_DESTROY_NOTIFY || window_ == nullptr) return false;
    const auto* destroy = static_cast<const xcb_destroy_notify_event_t*>(message);
    // Only the window Qt holds now: Qt's own destruction of a window it
    // replaced leaves the widget with another id, or none.
    if (window_->internalWinId() == 0 || destroy->window != window_->internalWinId()) return false;
    // As the close box does; once Qt has handled the event, not from inside
    // its handling.
    QMetaObject::invokeMethod(
        window_,
        [window = window_] {
            if (window) window->close();
        },
        Qt::QueuedConnection);
    return false;
}

}  // namespace platform
