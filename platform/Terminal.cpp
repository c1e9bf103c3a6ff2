#include "platform/Terminal.h"

#include "platform/ProgramFile.h"

#include <QByteArray>
#include <QFileInfo>
#include <cerrno>
#include <cstddef>

namespace platform {

QString ProgramName() {
    const QString name = QString::fromLocal8Bit(program_invocation_short_name);
    return name.isEmpty() ? QFileInfo(ProgramFilePath()).fileName() : name;
}

void Print(std::FILE* stream, const QString& text) {
    const QByteArray bytes = text.toLocal8Bit();
    std::fwrite(bytes.constData(), 1, static_cast<std::size_t>(bytes.size()), stream);
    std::fflush(stream);
}

void PrintMessage(const QString& message) { Print(stderr, ProgramName() + QStringLiteral(": ") + message + u'\n'); }

}  // namespace platform
