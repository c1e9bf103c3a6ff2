#include <cfloat>
#include <charconv>
#include <cmath>
#include <string>

#include "equation/Equation.h"
#include "equation/FloatingPointGuard.h"
#include "equation/Unguarded.h"

namespace equation {

namespace detail {

namespace {

constexpr int kExpandedDigits = 18;
constexpr int kShownDigits = 15;

// The value's first 18 significant digits, correctly rounded, and the decimal
// exponent of the first: value ~ d1.d2...d18 * 10^exponent.
struct Expansion {
    char digits[kExpandedDigits];
    int exponent;
};

Expansion Expand(long double magnitude) {
    char buffer[64];
    std::to_chars_result result;
    // A value that is a double (every answer is) goes through the much faster
    // double conversion; both give the same correctly rounded digits.
    if (magnitude <= DBL_MAX && static_cast<long double>(static_cast<double>(magnitude)) == magnitude) {
        result = std::to_chars(buffer, buffer + sizeof buffer, static_cast<double>(magnitude),
                               std::chars_format::scientific, kExpandedDigits - 1);
    } else {
        result = std::to_chars(buffer, buffer + sizeof buffer, magnitude, std::chars_format::scientific,
                               kExpandedDigits - 1);
    }
    // "d.ddddddddddddddddde[+-]xx": read the digits and the exponent without
    // relying on which character stands between the first two digits.
    Expansion expansion{};
    const char* p = buffer;
    int count = 0;
    for (; p != result.ptr && *p != 'e'; ++p)
        if (*p >= '0' && *p <= '9' && count < kExpandedDigits) expansion.digits[count++] = *p;
    if (p != result.ptr) std::from_chars(*(p + 1) == '+' ? p + 2 : p + 1, result.ptr, expansion.exponent);
    return expansion;
}

}  // namespace

std::string FormatNumberUnguarded(long double value, char separator) {
    if (std::isnan(value)) return "NAN";
    if (std::isinf(value)) return value > 0 ? "INF" : "-INF";
    if (value == 0) return "0";

    Expansion expansion = Expand(std::fabs(value));

    // Round the 18 digits to 15, a sixteenth digit of 5 or more rounding up.
    char* const digits = expansion.digits;
    int count = kShownDigits;
    int exponent = expansion.exponent + 1;  // value = 0.d1d2... * 10^exponent
    if (digits[kShownDigits] >= '5') {
        int i = kShownDigits - 1;
        while (i >= 0 && digits[i] == '9') digits[i--] = '0';
        if (i >= 0) {
            ++digits[i];
        } else {  // 9.99...9 became 10
            digits[0] = '1';
            ++exponent;
        }
    }
    while (count > 1 && digits[count - 1] == '0') --count;

    // At most a sign, "0,000" and 15 digits, or 15 digits, a separator and "E-4951".
    char text[32];
    char* out = text;
    const auto put = [&out](const char* from, int n) {
        for (int i = 0; i < n; ++i) *out++ = from[i];
    };
    if (value < 0) *out++ = '-';
    if (exponent >= -3 && exponent <= 15) {
        if (exponent <= 0) {
            *out++ = '0';
            *out++ = separator;
            for (int i = 0; i < -exponent; ++i) *out++ = '0';
            put(digits, count);
        } else {
            for (int i = 0; i < exponent; ++i) *out++ = i < count ? digits[i] : '0';
            if (count > exponent) {
                *out++ = separator;
                put(digits + exponent, count - exponent);
            }
        }
    } else {
        *out++ = digits[0];
        if (count > 1) {
            *out++ = separator;
            put(digits + 1, count - 1);
        }
        *out++ = 'E';
        out = std::to_chars(out, text + sizeof text, exponent - 1).ptr;  // "-" only when negative, no "+", no leading zeros
    }
    return std::string(text, out);
}

}  // namespace detail

std::string FormatNumber(long double value, char separator) {
    detail::FloatingPointGuard guard;
    return detail::FormatNumberUnguarded(value, separator);
}

}  // namespace equation
