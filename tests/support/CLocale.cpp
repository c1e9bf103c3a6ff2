#include "tests/support/CLocale.h"

#include <clocale>
#include <cstdlib>
#include <stdlib.h>

namespace test_support {

locale_t CLocale() {
    static const locale_t c = newlocale(LC_ALL_MASK, "C", locale_t{});
    return c;
}

double StrtodInCLocale(const std::string& text) { return strtod_l(text.c_str(), nullptr, CLocale()); }

long double StrtoldInCLocale(const std::string& text) { return strtold_l(text.c_str(), nullptr, CLocale()); }

ScopedProcessLocale::ScopedProcessLocale(const char* name) {
    previous_ = std::setlocale(LC_ALL, nullptr);
    active_ = std::setlocale(LC_ALL, name) != nullptr;
}

ScopedProcessLocale::~ScopedProcessLocale() { std::setlocale(LC_ALL, previous_.c_str()); }

}  // namespace test_support
