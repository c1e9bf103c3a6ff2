// The instance name in the window's class on X11 where the command line
// gives Qt none (WindowClassName.cpp).
#pragma once

#include <QString>

namespace platform {

// Before the Qt application is made, with main's argc and argv: where argv[0]
// names no file and the user names no instance (RESOURCE_NAME), the name of
// `programFilePath`, the file the system executed, stands in.
void NameWindowInstance(int argc, char** argv, const QString& programFilePath);

}  // namespace platform
