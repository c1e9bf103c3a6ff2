// What a screen reader should say of a change away from the focus: a text the
// program wrote where the user is not, such as an answer field beside the
// field being typed in. The text is spoken once; the focus stays where it is
// and the window shows nothing new.
//
// Qt 6.8 and later announce it themselves (QAccessibleAnnouncementEvent);
// before, the window gets a status bar and a notification that only
// assistive technology knows of (AnnouncementBeforeQt68.cpp).
#pragma once

class QString;
class QWidget;

namespace platform {

// Announces `text` for `window`. The texts announced while one command runs
// are spoken together, in order and a space apart, once it has returned.
// Nothing happens while no assistive technology listens.
void Announce(QWidget& window, const QString& text);

}  // namespace platform
