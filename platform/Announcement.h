// What a screen reader should say of a change away from the focus: a text the
// program wrote where the user is not, such as an answer field beside the
// field being typed in. The text is spoken once; the focus stays where it is
// and the window shows nothing new.
//
// Qt 6.4 has no announcement of its own (QAccessibleAnnouncementEvent came
// with Qt 6.8), and its AT-SPI bridge drops QAccessible::Alert. What Orca
// speaks of an object without the focus is a notification being shown, and
// it speaks only the text when the notification sits in a status bar. So the
// window gets a status bar with one notification, both known only to
// assistive technology (neither is a widget), and each announcement renames
// the notification and shows it again.
#pragma once

class QString;
class QWidget;

namespace platform {

// Announces `text` for `window`. The texts announced while one command runs
// are spoken together, in order and a space apart, once it has returned.
// Nothing happens while no assistive technology listens.
void Announce(QWidget& window, const QString& text);

}  // namespace platform
