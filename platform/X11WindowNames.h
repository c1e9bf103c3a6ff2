// The names the X window system keeps for a top-level window besides its
// caption: the icon name that task bars and iconified entries show, and the
// class in WM_CLASS that groups a program's windows. Qt derives both from the
// command line and never leaves a title empty (it falls back to the program
// name), so the application writes them itself. Off X11 nothing happens.
#pragma once

#include <QString>

class QWidget;

namespace platform {

// `name` as the window's icon name (_NET_WM_ICON_NAME and WM_ICON_NAME) and
// as the class of its WM_CLASS; the instance name stays Qt's. Creates the
// native window if need be; call it before the window is first shown, since
// window managers read WM_CLASS when a window is mapped.
void SetX11IconNameAndClass(QWidget& window, const QString& name);

// `title` as the window's title (_NET_WM_NAME and WM_NAME), exactly as
// given, also when empty.
void SetX11Title(QWidget& window, const QString& title);

}  // namespace platform
