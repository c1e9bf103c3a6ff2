// What a screen reader should say of a text the program wrote on its own:
// the new text of a field it changed, the focused field among them, whose
// change a screen reader otherwise reads only when the user typed it (Orca
// 48 and later never read a field's text that the program wrote), and a
// text that appeared away from the focus, such as an answer field beside the
// field being typed in. Each is spoken once; the focus stays where it is and
// the window shows nothing new.
//
// Qt 6.8 and later announce it themselves (QAccessibleAnnouncementEvent);
// before, the window gets a status bar and a notification that only
// assistive technology knows of (AnnouncementBeforeQt68.cpp).
#pragma once

class QString;
class QWidget;

namespace platform {

// Announces `text` of `control`: a field's new text, or, with the window as
// `control`, a text that appeared away from the focus. The texts announced
// while one command runs are spoken once it has returned, one utterance a
// control, in the order each control was first announced; one control's
// texts together, in order and a space apart. Nothing happens while no
// assistive technology listens.
void Announce(QWidget& control, const QString& text);

}  // namespace platform
