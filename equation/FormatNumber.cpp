#include <cfloat>
#include <charconv>
#include <cstdint>
#include <string>

#include "equation/Equation.h"
#include "equation/ExtendedBits.h"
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

// What an 80-bit pattern is, decided by its bits alone. std::isnan and
// std::isinf cannot be trusted with the encodings the x87 refuses: built by
// gcc they compare on the x87, which takes them for NaNs, but built by clang
// they test the bits in a way that takes them for finite numbers, whose
// digits std::to_chars then does not write at all. The C library's digit
// conversions, for their part, read a pseudo-denormal by its fraction bits
// only. The bits are copied out (memcpy), never read through a union or cast.
enum class Kind { Zero, Finite, Infinity, NotANumber };

struct Classified {
    Kind kind;
    bool negative;
    long double magnitude;  // for Finite: the value the x87 reads, made positive
};

Classified Classify(long double value) {
    const ExtendedBits bits = BitsOf(value);
    const bool negative = (bits.signAndExponent & 0x8000) != 0;
    const int exponent = bits.signAndExponent & 0x7FFF;
    const bool integerBit = (bits.significand >> 63) != 0;
    const std::uint64_t fraction = bits.significand & 0x7FFFFFFFFFFFFFFFull;
    if (exponent == 0x7FFF) {
        // The integer bit set and no fraction bits: an infinity. Every other
        // pattern is a NaN or, with the integer bit clear, a pseudo-NaN or
        // pseudo-infinity, which the x87 refuses as an invalid operand; an
        // operation on one gives a NaN.
        return {integerBit && fraction == 0 ? Kind::Infinity : Kind::NotANumber, negative, 0.0L};
    }
    if (exponent != 0 && !integerBit) {
        // An unnormal (a zero significand included): refused like a pseudo-NaN.
        return {Kind::NotANumber, negative, 0.0L};
    }
    if (bits.significand == 0) return {Kind::Zero, negative, 0.0L};  // exponent 0: +0 or -0
    // A pseudo-denormal (exponent 0, integer bit set) is read by the x87 as
    // significand * 2^(1 - 16383 - 63), which is exactly the value of the same
    // significand with the biased exponent 1; encoded that way every digit
    // conversion reads it right. True denormals and normal numbers keep their
    // encoding.
    const int readExponent = exponent == 0 && integerBit ? 1 : exponent;
    return {Kind::Finite, negative, FromBits({bits.significand, static_cast<std::uint16_t>(readExponent)})};
}

}  // namespace

std::string FormatNumberUnguarded(long double value, char separator) {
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

    Expansion expansion = Expand(classified.magnitude);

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
        out = std::to_chars(out, text + sizeof text, exponent - 1)
                  .ptr;  // "-" only when negative, no "+", no leading zeros
    }
    return std::string(text, out);
}

}  // namespace detail

std::string FormatNumber(long double value, char separator) {
    detail::FloatingPointGuard guard;
    return detail::FormatNumberUnguarded(value, separator);
}

}  // namespace equation
