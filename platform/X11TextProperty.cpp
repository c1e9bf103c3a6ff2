#include "platform/X11TextProperty.h"

#include <QByteArray>
#include <QGuiApplication>
#include <QString>
#include <QWidget>
#include <algorithm>
#include <cstdint>
#include <cstdlib>
#include <xcb/xcb.h>

namespace platform {
namespace {

// The offscreen platform answers as X11 too, without a connection.
xcb_connection_t* Connection() {
    const auto* x11 = qGuiApp->nativeInterface<QNativeInterface::QX11Application>();
    return x11 != nullptr ? x11->connection() : nullptr;
}

xcb_atom_t Atom(xcb_connection_t* connection, const char* name) {
    xcb_intern_atom_reply_t* answer = xcb_intern_atom_reply(
        connection, xcb_intern_atom(connection, 0, static_cast<std::uint16_t>(qstrlen(name)), name), nullptr);
    const xcb_atom_t atom = answer != nullptr ? answer->atom : xcb_atom_t{XCB_ATOM_NONE};
    std::free(answer);
    return atom;
}

void Replace(QWidget& window, xcb_connection_t* connection, xcb_atom_t property, xcb_atom_t type,
             const QByteArray& value) {
    if (property == XCB_ATOM_NONE || type == XCB_ATOM_NONE) return;
    xcb_change_property(connection, XCB_PROP_MODE_REPLACE, static_cast<xcb_window_t>(window.winId()), property, type, 8,
                        static_cast<std::uint32_t>(value.size()), value.constData());
    xcb_flush(connection);
}

}  // namespace

void SetX11IconName(QWidget& window, const QString& name) {
    xcb_connection_t* connection = Connection();
    if (connection == nullptr) return;
    // A Latin-1 STRING where the name allows, which every reader knows and
    // which needs no round trip to the server for its type.
    if (std::all_of(name.cbegin(), name.cend(), [](QChar c) { return c.unicode() <= 0xFF; }))
        Replace(window, connection, XCB_ATOM_WM_ICON_NAME, XCB_ATOM_STRING, name.toLatin1());
    else
        Replace(window, connection, XCB_ATOM_WM_ICON_NAME, Atom(connection, "UTF8_STRING"), name.toUtf8());
}

void ClearX11Title(QWidget& window) {
    if (xcb_connection_t* connection = Connection())
        Replace(window, connection, Atom(connection, "_NET_WM_NAME"), Atom(connection, "UTF8_STRING"), QByteArray());
}

}  // namespace platform
