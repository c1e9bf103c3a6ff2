#include "platform/ProgramFile.h"

#include <QCoreApplication>
#include <QFileInfo>

namespace platform {

QString ProgramFilePath() {
    // Qt knows the path only once the application object exists, and warns when asked before.
    if (QCoreApplication::instance() != nullptr)
        if (QString path = QCoreApplication::applicationFilePath(); !path.isEmpty()) return path;
    // Where the kernel keeps the executed file's path, read and decoded.
    return QFileInfo(QStringLiteral("/proc/self/exe")).symLinkTarget();
}

}  // namespace platform
