#include "tests/fuzz/FuzzCheck.h"

#include <clocale>
#include <cstdio>
#include <cstdlib>
#include <locale.h>
#include <stdlib.h>

namespace fuzz {
namespace {

locale_t CLocale() {
    static const locale_t c = newlocale(LC_ALL_MASK, "C", static_cast<locale_t>(nullptr));
    return c;
}

}  // namespace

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

double StrtodC(const std::string& text) { return strtod_l(text.c_str(), nullptr, CLocale()); }

long double StrtoldC(const std::string& text) { return strtold_l(text.c_str(), nullptr, CLocale()); }

std::string ScientificC(long double value, int digits) {
    const locale_t previous = uselocale(CLocale());
    char buffer[128];
    std::snprintf(buffer, sizeof buffer, "%.*Le", digits - 1, value);
    uselocale(previous);
    return buffer;
}

}  // namespace fuzz
