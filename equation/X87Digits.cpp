// FormatNumber's digits on the x87 (Arithmetic.h): the C++ library's
// correctly rounded conversions.
#include <cfloat>
#include <charconv>

#include "equation/Arithmetic.h"

namespace equation::detail {

Expansion ExpandDigits(long double magnitude) {
    constexpr int kDigits = sizeof Expansion{}.digits;
    char buffer[64];
    std::to_chars_result result;
    // A value that is a double (every answer is) goes through the much faster
    // double conversion; both give the same correctly rounded digits.
    if (magnitude <= DBL_MAX && static_cast<long double>(static_cast<double>(magnitude)) == magnitude) {
        result = std::to_chars(buffer, buffer + sizeof buffer, static_cast<double>(magnitude),
                               std::chars_format::scientific, kDigits - 1);
    } else {
        result = std::to_chars(buffer, buffer + sizeof buffer, magnitude, std::chars_format::scientific, kDigits - 1);
    }
    // "d.ddddddddddddddddde[+-]xx": read the digits and the exponent without
    // relying on which character stands between the first two digits.
    Expansion expansion{};
    const char* p = buffer;
    int count = 0;
    for (; p != result.ptr && *p != 'e'; ++p)
        if (*p >= '0' && *p <= '9' && count < kDigits) expansion.digits[count++] = *p;
    if (p != result.ptr) std::from_chars(*(p + 1) == '+' ? p + 2 : p + 1, result.ptr, expansion.exponent);
    return expansion;
}

}  // namespace equation::detail
