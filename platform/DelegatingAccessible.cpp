#include "platform/DelegatingAccessible.h"

namespace platform {
namespace {

bool askingQt = false;

}  // namespace

bool AskingQtForItsOwn() { return askingQt; }

QAccessibleInterface* QtOwnAccessible(QObject& object) {
    askingQt = true;
    QAccessibleInterface* qt = QAccessible::queryAccessibleInterface(&object);
    askingQt = false;
    return qt;
}

}  // namespace platform
