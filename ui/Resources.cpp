#include "ui/Resources.h"

#include <QDir>

// Q_INIT_RESOURCE must stand outside any namespace.
static void InitUnit1Resources() { Q_INIT_RESOURCE(Unit1); }

namespace ui {

void LoadResources() {
    static const bool loaded = (InitUnit1Resources(), true);
    (void)loaded;
}

QIcon MainIcon() {
    LoadResources();
    return QIcon(QString::fromLatin1(kMainIcon));
}

}  // namespace ui
