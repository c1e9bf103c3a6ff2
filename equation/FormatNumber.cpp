#include <charconv>
#include <string>

#include "equation/Arithmetic.h"
#include "equation/Equation.h"
#include "equation/Unguarded.h"

namespace equation {

namespace detail {

namespace {

// The significant digits an answer shows; fixed notation holds as long as
// the integer part fits in them.
constexpr int kShownDigits = 15;

}  // namespace

std::string FormatNumberUnguarded(const Number& value, char separator) {
    const Classified classified = Classify(value);
    switch (classified.kind) {
        case Kind::NotANumber:
            return "NAN";
        case Kind::Infinity:
            return classified.negative ? "-INF" : "INF";
        case Kind::Zero:
            return "0";
        case Kind::Finite:
            break;
    }

    Expansion expansion = ExpandDigits(classified.magnitude);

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
    if (classified.negative) *out++ = '-';
    if (exponent >= -3 && exponent <= kShownDigits) {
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
        out = std::to_chars(out, text + sizeof text, exponent - 1)
                  .ptr;  // "-" only when negative, no "+", no leading zeros
    }
    return std::string(text, out);
}

}  // namespace detail

#if EQUATION_HAS_EXTENDED
std::string FormatNumber(Extended value, char separator) {
    detail::ArithmeticGuard guard;
    return detail::FormatNumberUnguarded(detail::FromExtended(value), separator);
}
#endif

}  // namespace equation
