#include "platform/DisplayLost.h"

#include <QGuiApplication>
#include <xcb/xcb.h>

namespace platform {

bool DisplayConnectionLost() {
    const auto* x11 = qGuiApp->nativeInterface<QNativeInterface::QX11Application>();
    return x11 != nullptr && x11->connection() != nullptr && xcb_connection_has_error(x11->connection()) != 0;
}

}  // namespace platform
