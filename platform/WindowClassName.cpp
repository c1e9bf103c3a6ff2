#include "platform/WindowClassName.h"

#include <QFile>
#include <QFileInfo>
#include <QtGlobal>

namespace platform {

// Qt's xcb platform names the window's instance in WM_CLASS after argv[0],
// and writes no WM_CLASS at all where argv[0] names no file (a caller's
// exec -a ""), so that a task bar cannot group the window or find its icon.
// The program file's own name stands in, through the variable X programs
// read the instance name from, which Qt reads before argv[0].
// Measured in Qt 6.4.2, 6.8.2 and 6.11.2 (Debian 12, 13, unstable), where
// x11.window_class finds no WM_CLASS without it (QXcbIntegration::wmClass
// gives a class only where it has both names). A Qt past that names the
// window itself, and x11.window_class tells whether it does.
#if QT_VERSION < QT_VERSION_CHECK(6, 13, 0)
void NameWindowInstance(int argc, char** argv, const QString& programFilePath) {
    if (argc >= 1 && !QFileInfo(QFile::decodeName(argv[0])).fileName().isEmpty()) return;
    if (!qEnvironmentVariableIsSet("RESOURCE_NAME"))
        qputenv("RESOURCE_NAME", QFile::encodeName(QFileInfo(programFilePath).fileName()));
}
#else
void NameWindowInstance(int /*argc*/, char** /*argv*/, const QString& /*programFilePath*/) {}
#endif

}  // namespace platform
