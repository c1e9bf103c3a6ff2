// ParseNumber over any bytes with any separator. The first byte is the
// separator, the rest the text. Properties:
// - the text is refused exactly when it is not of the accepted form (spaces,
//   sign, digits, separator and digits, exponent, spaces) or its value is
//   beyond extended precision (the C library reads it as infinite), and then
//   only as EConvertError with the message "'<text>' is not a valid floating
//   point value";
// - an accepted text's value is the C library's for the same decimal number:
//   stored as double, the very double strtod gives (infinite, that is an
//   overflow of the store, beyond double range), and in extended precision
//   strtold's value or one of its two neighbours;
// - the caller's floating-point environment comes back unchanged.
#include "equation/Equation.h"
#include "tests/fuzz/FuzzCheck.h"
#include "tests/support/AcceptedForm.h"
#include "tests/support/CLocale.h"
#include "tests/support/FloatingPointState.h"

#include <cmath>
#include <optional>
#include <string>
#include <typeinfo>

namespace {

std::string Describe(char separator, std::string_view text) {
    return "separator " + fuzz::Escaped(std::string_view(&separator, 1)) + ", text " + fuzz::Escaped(text);
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    if (size == 0) return 0;
    const char separator = static_cast<char>(data[0]);
    const std::string_view text(reinterpret_cast<const char*>(data) + 1, size - 1);
    const std::string input = Describe(separator, text);

    std::fesetenv(FE_DFL_ENV);  // the same start for every input
    const auto before = test_support::FloatingPointState::Current();
    std::optional<long double> parsed;
    try {
        parsed = equation::ParseNumber(text, separator);
    } catch (const equation::Exception& e) {
        fuzz::Check(typeid(e) == typeid(equation::EConvertError),
                    input + ": failed with " + typeid(e).name() + " instead of EConvertError");
        // what() is a C string and ends at a NUL of the text: the part before
        // it must be exact (the window's hostile-paste test shows what a NUL
        // does to the error box).
        const std::string expected = "'" + std::string(text) + "' is not a valid floating point value";
        fuzz::Check(e.what() == expected.substr(0, expected.find('\0')),
                    input + ": message " + fuzz::Escaped(e.what()));
    }
    const auto after = test_support::FloatingPointState::Current();
    fuzz::Check(after == before, input + ": environment " + before.Describe() + " became " + after.Describe());

    // The reference for which texts are numbers, and the number as the C library writes it.
    const std::optional<std::string> decimal = reference::DecimalOf(text, separator);
    if (!decimal) {
        fuzz::Check(!parsed, input + ": not of the accepted form, yet read");
        return 0;
    }
    const long double reference = test_support::StrtoldInCLocale(*decimal);
    if (!parsed) {
        fuzz::Check(std::isinf(reference), input + ": refused, but the C library reads " + *decimal);
        return 0;
    }
    const long double value = *parsed;
    fuzz::Check(!std::isinf(reference), input + ": read, but the C library finds " + *decimal + " too large");
    fuzz::Check(!std::isnan(value) && !std::isinf(value), input + ": not a finite value");
    fuzz::Check(std::signbit(value) == ((*decimal)[0] == '-'), input + ": wrong sign");

    fuzz::Check(value == reference || value == std::nextafter(reference, INFINITY) ||
                    value == std::nextafter(reference, -INFINITY),
                input + ": read as " + fuzz::ScientificC(value, 21) + ", the C library gives " +
                    fuzz::ScientificC(reference, 21));

    const double stored = static_cast<double>(value);
    const double expected = test_support::StrtodInCLocale(*decimal);
    fuzz::Check(stored == expected, input + ": stored as " + fuzz::ScientificC(stored, 17) +
                                        ", the correctly rounded double is " + fuzz::ScientificC(expected, 17));
    return 0;
}
