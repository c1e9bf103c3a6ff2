// What the fuzz targets share: the entry point libFuzzer calls, a check that
// stops the run with the failing input shown, and the C library's number
// formatting in the "C" locale as the independent reference (its reading of
// numbers is in tests/support/CLocale.h).
#pragma once

#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size);

namespace fuzz {

// The text with every byte outside printable ASCII as \xHH, quoted.
std::string Escaped(std::string_view text);

// Prints `what` and aborts: libFuzzer saves the input as a crash artifact.
[[noreturn]] void Fail(const std::string& what);

inline void Check(bool condition, const std::string& what) {
    if (!condition) Fail(what);
}

// %.*Le in the "C" locale: `digits` significant digits, correctly rounded.
std::string ScientificC(long double value, int digits);

}  // namespace fuzz
