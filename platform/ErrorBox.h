// The box that shows a failure's message.
#pragma once

#include <QString>

class QWidget;

namespace platform {

// The message as the box shows it: with a full stop added when its last
// character sorts after ".".
QString ErrorBoxText(const QString& message);

// A modal box over the whole application, owned by `parent`: `title`, the
// error icon, ErrorBoxText(message) as plain text, laid out left to right,
// and one OK button. Returns after OK (or once another program has destroyed
// the box), with the window that was active before active again.
void ShowErrorBox(QWidget* parent, const QString& title, const QString& message);

}  // namespace platform
