#include "platform/X11WindowNames.h"

#include <QByteArray>
#include <QGuiApplication>
#include <QWidget>
#include <algorithm>
#include <cstdint>
#include <cstdlib>
#include <xcb/xcb.h>

namespace platform {
namespace {

xcb_connection_t* X11Connection() {
    if (QGuiApplication::platformName() != QLatin1String("xcb")) return nullptr;
    const auto* x11 = qGuiApp->nativeInterface<QNativeInterface::QX11Application>();
    return x11 != nullptr ? x11->connection() : nullptr;
}

xcb_atom_t Atom(xcb_connection_t* connection, const char* name) {
    const xcb_intern_atom_cookie_t cookie =
        xcb_intern_atom(connection, 0, static_cast<std::uint16_t>(qstrlen(name)), name);
    xcb_intern_atom_reply_t* reply = xcb_intern_atom_reply(connection, cookie, nullptr);
    const xcb_atom_t atom = reply != nullptr ? reply->atom : xcb_atom_t{XCB_ATOM_NONE};
    std::free(reply);
    return atom;
}

void Replace(xcb_connection_t* connection, xcb_window_t window, xcb_atom_t property, xcb_atom_t type,
             const QByteArray& value) {
    xcb_change_property(connection, XCB_PROP_MODE_REPLACE, window, property, type, 8,
                        static_cast<std::uint32_t>(value.size()), value.constData());
}

// The first of WM_CLASS's two strings, the instance name, as Qt set it.
QByteArray InstanceName(xcb_connection_t* connection, xcb_window_t window) {
    const xcb_get_property_cookie_t cookie =
        xcb_get_property(connection, 0, window, XCB_ATOM_WM_CLASS, XCB_ATOM_STRING, 0, 1024);
    xcb_get_property_reply_t* reply = xcb_get_property_reply(connection, cookie, nullptr);
    QByteArray instance;
    if (reply != nullptr) {
        const auto* data = static_cast<const char*>(xcb_get_property_value(reply));
        const int length = xcb_get_property_value_length(reply);
        instance = QByteArray(data, static_cast<qsizetype>(qstrnlen(data, static_cast<std::size_t>(length))));
    }
    std::free(reply);
    return instance;
}

// A name in both the forms X keeps it: the newer property (_NET_WM_NAME,
// _NET_WM_ICON_NAME) in UTF-8, and the old-style one (WM_NAME, WM_ICON_NAME)
// as a Latin-1 STRING where the name allows, else as UTF8_STRING, which the
// desktops that show such names read.
void ReplaceName(xcb_connection_t* connection, xcb_window_t window, const char* utf8Property, xcb_atom_t oldProperty,
                 const QString& name) {
    const xcb_atom_t utf8 = Atom(connection, "UTF8_STRING");
    Replace(connection, window, Atom(connection, utf8Property), utf8, name.toUtf8());
    const bool latin1 = std::all_of(name.cbegin(), name.cend(), [](QChar c) { return c.unicode() <= 0xFF; });
    if (latin1)
        Replace(connection, window, oldProperty, XCB_ATOM_STRING, name.toLatin1());
    else
        Replace(connection, window, oldProperty, utf8, name.toUtf8());
}

}  // namespace

void SetX11IconNameAndClass(QWidget& window, const QString& name) {
    window.setWindowIconText(name);
    xcb_connection_t* connection = X11Connection();
    if (connection == nullptr) return;
    const auto id = static_cast<xcb_window_t>(window.winId());
    ReplaceName(connection, id, "_NET_WM_ICON_NAME", XCB_ATOM_WM_ICON_NAME, name);
    // Encoded as Qt encodes the instance name beside it.
    const QByteArray wmClass = InstanceName(connection, id) + '\0' + name.toLocal8Bit() + '\0';
    Replace(connection, id, XCB_ATOM_WM_CLASS, XCB_ATOM_STRING, wmClass);
    xcb_flush(connection);
}

void SetX11Title(QWidget& window, const QString& title) {
    xcb_connection_t* connection = X11Connection();
    if (connection == nullptr) return;
    ReplaceName(connection, static_cast<xcb_window_t>(window.winId()), "_NET_WM_NAME", XCB_ATOM_WM_NAME, title);
    xcb_flush(connection);
}

}  // namespace platform
