// The two names of a window that Qt's xcb platform does not write as this
// program needs them: the old-style icon name WM_ICON_NAME (Qt writes only
// _NET_WM_ICON_NAME), and an empty title (Qt writes the program's name in
// place of one). Off X11 nothing happens.
#pragma once

class QString;
class QWidget;

namespace platform {

// `text` as the window's property `property` (UTF8_STRING), replacing Qt's;
// creates the native window if need be.
void SetX11TextProperty(QWidget& window, const char* property, const QString& text);

}  // namespace platform
