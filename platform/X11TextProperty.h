// The two names of a window that Qt's xcb platform does not write as this
// program needs them. Off X11 nothing happens.
#pragma once

class QString;
class QWidget;

namespace platform {

// `name` as the old-style icon name WM_ICON_NAME, which Qt leaves unwritten
// beside its _NET_WM_ICON_NAME (QWidget::setWindowIconText).
void SetX11IconName(QWidget& window, const QString& name);

// An empty title: Qt writes the application's name in place of one. Call it
// when the window is shown, after Qt has written the title.
void ClearX11Title(QWidget& window);

}  // namespace platform
