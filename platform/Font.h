// The fonts the window names, as this machine has them.
#pragma once

#include <QString>

namespace platform {

// The family that stands in for `name` on this machine: `name` itself where
// it is installed, else a known metric-compatible replacement where that is.
// Where fontconfig finds neither, it says so on standard error, once per
// replacement (MissingFontMessage), and gives `name`, which Qt then replaces
// by a font of its choice.
QString ResolveFontFamily(const QString& name);

// What the program says when fontconfig does not find `family`, which stands
// in for `described`: which package provides it or, where its file is there
// (`installed`, its path), that fontconfig is not told to look there.
QString MissingFontMessage(const QString& family, const QString& described, const QString& package,
                           const QString& installed);

}  // namespace platform
