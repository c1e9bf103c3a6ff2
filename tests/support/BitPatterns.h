// Numbers given by their bit patterns, and the other way round. The x87
// extended format as it lies in memory: the 64-bit significand with its
// explicit integer bit, then the sign and the 15-bit biased exponent. Any
// pattern can be made, also the encodings the x87 refuses as operands.
#pragma once

#include <cstdint>
#include <cstring>

namespace test_support {

inline long double FromBits(std::uint64_t significand, std::uint16_t signAndExponent) {
    long double value = 0.0L;  // also clears the padding bytes
    std::memcpy(&value, &significand, sizeof significand);
    std::memcpy(reinterpret_cast<char*>(&value) + sizeof significand, &signAndExponent, sizeof signAndExponent);
    return value;
}

inline std::uint64_t BitsOf(double value) {
    std::uint64_t bits;
    std::memcpy(&bits, &value, sizeof bits);
    return bits;
}

}  // namespace test_support
