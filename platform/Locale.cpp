#include "platform/Locale.h"

#include <langinfo.h>
#include <locale.h>

namespace platform {
namespace {

char decimalSeparator = '.';

}  // namespace

char LocaleDecimalSeparator() { return decimalSeparator; }

void ReadLocaleSettings() { decimalSeparator = ReadDecimalSeparator(); }

char ReadDecimalSeparator() {
    // A locale object of our own, so that neither setlocale's global state
    // nor whatever the toolkit set there decides the answer.
    locale_t locale = newlocale(LC_NUMERIC_MASK, "", locale_t{});
    if (locale == locale_t{}) return '.';
    const char* radix = nl_langinfo_l(RADIXCHAR, locale);
    // The separator travels inside UTF-8 texts; a byte above 127 would be
    // half a character there, so only a single ASCII byte is taken.
    const bool usable =
        radix != nullptr && radix[0] != '\0' && radix[1] == '\0' && static_cast<unsigned char>(radix[0]) < 0x80;
    const char separator = usable ? radix[0] : '.';
    freelocale(locale);
    return separator;
}

}  // namespace platform
