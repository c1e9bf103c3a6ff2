#include "tests/fuzz/FuzzCheck.h"

#include "tests/support/CLocale.h"

#include <cstdio>
#include <cstdlib>
#include <locale.h>

namespace fuzz {

std::string Escaped(std::string_view text) {
    std::string out = "\"";
    for (const char c : text) {
        const auto byte = static_cast<unsigned char>(c);
        if (byte >= 0x20 && byte < 0x7F && c != '"' && c != '\\') {
            out += c;
        } else {
            char hex[8];
            std::snprintf(hex, sizeof hex, "\\x%02X", byte);
            out += hex;
        }
    }
    return out + "\"";
}

void Fail(const std::string& what) {
    std::fprintf(stderr, "\nproperty violated: %s\n", what.c_str());
    std::fflush(stderr);
    std::abort();
}

std::string ScientificC(long double value, int digits) {
    const locale_t previous = uselocale(test_support::CLocale());
    char buffer[128];
    std::snprintf(buffer, sizeof buffer, "%.*Le", digits - 1, value);
    uselocale(previous);
    return buffer;
}

}  // namespace fuzz
