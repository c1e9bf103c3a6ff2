// The "C" locale, whose decimal point is '.' whatever the process's locale
// (internal): for the C library's conversions of decimal numbers.
#pragma once

#include <locale.h>

namespace equation::detail {

// newlocale gives glibc's built-in one for "C", which cannot fail.
inline locale_t CLocale() {
    static const locale_t c = newlocale(LC_ALL_MASK, "C", locale_t{});
    return c;
}

}  // namespace equation::detail
