// Announcements built against Qt before 6.8, through a notification that
// only assistive technology knows of (why and how: AnnouncementBeforeQt68.cpp).
#pragma once

#include <QtGlobal>

#if QT_VERSION < QT_VERSION_CHECK(6, 8, 0)
class QObject;
class QString;
class QWidget;

namespace platform {

// Gives `window` a status bar with one notification, both known only to
// assistive technology (neither is a widget), as `owner` and its child.
void AttachNotification(QWidget& window, QObject& owner);
// Renames the notification of `owner` to `text` and shows it again. The
// texts of one command go into one notification: a reader that reads the
// name when it presents the notification would read a second name, set at
// the same moment, twice.
void ShowAsNotification(QObject& owner, const QString& text);
// Whether the new text of `control` is heard from its own change, without a
// notification: so it is of the focused control.
bool HeardWithoutNotification(const QWidget& control);

}  // namespace platform
#endif
