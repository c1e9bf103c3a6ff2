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

void WholeTextRun(int offset, int caret, int length, int* startOffset, int* endOffset) {
    const int at = offset == -2 ? caret : offset;
    const bool inText = at >= 0 && at <= length;
    *startOffset = inText ? 0 : -1;
    *endOffset = inText ? length : -1;
}

}  // namespace platform
