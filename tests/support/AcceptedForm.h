// The form ParseNumber accepts, read on its own for the tests' references:
// spaces, a sign, digits, `separator` and digits, an exponent whose digits
// count while it is below 500, spaces. Gives the decimal number as MPFR and
// the C library read it ("-012.50e-3"), or nothing for a text not of the
// form; values beyond extended range are not told apart here.
#pragma once

#include <cstddef>
#include <optional>
#include <string>
#include <string_view>

namespace reference {

inline std::optional<std::string> DecimalOf(std::string_view text, char separator) {
    const auto isDigit = [](char c) { return c >= '0' && c <= '9'; };
    std::size_t i = 0;
    const auto digits = [&] {
        const std::size_t from = i;
        while (i < text.size() && isDigit(text[i])) ++i;
        return std::string(text.substr(from, i - from));
    };
    while (i < text.size() && text[i] == ' ') ++i;
    std::string decimal;
    if (i < text.size() && (text[i] == '+' || text[i] == '-'))
        if (text[i++] == '-') decimal = "-";
    const std::string integer = digits();
    bool separated = false;
    std::string fraction;
    if (i < text.size() && text[i] == separator) {
        separated = true;
        ++i;
        fraction = digits();
    }
    if (integer.empty() && !separated) return std::nullopt;
    long exponent = 0;
    if (i < text.size() && (text[i] == 'E' || text[i] == 'e')) {
        ++i;
        bool negative = false;
        if (i < text.size() && (text[i] == '+' || text[i] == '-')) negative = text[i++] == '-';
        // A digit is part of the exponent only while the exponent so far is below 500.
        while (i < text.size() && isDigit(text[i]) && exponent < 500) exponent = exponent * 10 + (text[i++] - '0');
        if (negative) exponent = -exponent;
    }
    while (i < text.size() && text[i] == ' ') ++i;
    if (i != text.size()) return std::nullopt;
    return decimal + "0" + integer + "." + fraction + "0e" + std::to_string(exponent);
}

}  // namespace reference
