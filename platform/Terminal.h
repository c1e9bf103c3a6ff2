// What the program says on the terminal, where no window can say it.
#pragma once

#include <QString>
#include <cstdio>

namespace platform {

// The name the program was started by, argv[0] without its folder, as the C
// library keeps it (program_invocation_short_name) from before any Qt object
// exists; where that is empty, the program file's name.
QString ProgramName();

// Writes `text` to `stream` in the locale's encoding.
void Print(std::FILE* stream, const QString& text);

// Writes "<ProgramName()>: <message>" and a line break to standard error.
void PrintMessage(const QString& message);

}  // namespace platform
