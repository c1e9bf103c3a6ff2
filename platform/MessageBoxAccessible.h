// How a message box appears to assistive technology: as Qt's own, an alert
// named by its title, whose text is the message (MessageBoxAccessible.cpp).
#pragma once

class QAccessibleInterface;
class QMessageBox;

namespace platform {

QAccessibleInterface* NewMessageBoxAccessible(QMessageBox& box);

}  // namespace platform
