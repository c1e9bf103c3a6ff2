// The file the system executed for this process.
#pragma once

#include <QString>

namespace platform {

// Its absolute path, its name decoded as the system decodes file names
// (QFile::decodeName): a byte that does not decode shows as U+FFFD. Qt's
// QCoreApplication::applicationFilePath() gives no path at all for such a
// name, as the decoded name names no file.
QString ProgramFilePath();

}  // namespace platform
