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

// The old-style text properties (WM_NAME, WM_ICON_NAME) are Latin-1 STRINGs
// where the text allows; other texts go as UTF8_STRING, which the desktops
// that show such names read.
void ReplaceText(xcb_connection_t* connection, xcb_window_t window, xcb_atom_t property, xcb_atom_t utf8,
                 const QString& text) {
    const bool latin1 = std::all_of(text.cbegin(), text.cend(), [](QChar c) { return c.unicode() <= 0xFF; });
    if (latin1)
        Replace(connection, window, property, XCB_ATOM_STRING, text.toLatin1());
    else
        Replace(connection, window, property, utf8, text.toUtf8());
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

}  // namespace

void SetX11IconNameAndClass(QWidget& window, const QString& name) {
    window.setWindowIconText(name);
    xcb_connection_t* connection = X11Connection();
    if (connection == nullptr) return;
    const auto id = static_cast<xcb_window_t>(window.winId());
    const xcb_atom_t utf8 = Atom(connection, "UTF8_STRING");
    Replace(connection, id, Atom(connection, "_NET_WM_ICON_NAME"), utf8, name.toUtf8());
    ReplaceText(connection, id, XCB_ATOM_WM_ICON_NAME, utf8, name);
    // Encoded as Qt encodes the instance name beside it.
    const QByteArray wmClass = InstanceName(connection, id) + '\0' + name.toLocal8Bit() + '\0';
    Replace(connection, id, XCB_ATOM_WM_CLASS, XCB_ATOM_STRING, wmClass);
    xcb_flush(connection);
}

void SetX11Title(QWidget& window, const QString& title) {
    xcb_connection_t* connection = X11Connection();
    if (connection == nullptr) return;
    const auto id = static_cast<xcb_window_t>(window.winId());
    const xcb_atom_t utf8 = Atom(connection, "UTF8_STRING");
    Replace(connection, id, Atom(connection, "_NET_WM_NAME"), utf8, title.toUtf8());
    ReplaceText(connection, id, XCB_ATOM_WM_NAME, utf8, title);
    xcb_flush(connection);
}

}  // namespace platform
