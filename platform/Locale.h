// The user's number format as the C library reads it from the environment.
#pragma once

namespace platform {

// The decimal separator read by the last ReadLocaleSettings(); "." before the
// first read.
char LocaleDecimalSeparator();

// Reads the user's locale settings again (LC_ALL, LC_NUMERIC, LANG), as at
// start-up and after the system announces a change.
void ReadLocaleSettings();

// The decimal separator of the locale the environment names now; "." when it
// names none that can be loaded or its separator is not a single ASCII byte.
char ReadDecimalSeparator();

}  // namespace platform
