// The x87 extended format bit by bit (internal): a 64-bit significand with an
// explicit integer bit, then 15 exponent bits (bias 16383) and the sign.
// Scaling by a power of two and stepping to a neighbour this way avoids
// library calls in the hot path.
#pragma once

#include <cstdint>
#include <cstring>

namespace equation::detail {

struct ExtendedBits {
    std::uint64_t significand;
    std::uint16_t signAndExponent;
};

inline ExtendedBits BitsOf(long double value) {
    ExtendedBits bits;
    std::memcpy(&bits.significand, &value, sizeof bits.significand);
    std::memcpy(&bits.signAndExponent, reinterpret_cast<const char*>(&value) + 8, sizeof bits.signAndExponent);
    return bits;
}

inline long double FromBits(ExtendedBits bits) {
    long double value = 0.0L;  // also clears the padding bytes
    std::memcpy(&value, &bits.significand, sizeof bits.significand);
    std::memcpy(reinterpret_cast<char*>(&value) + 8, &bits.signAndExponent, sizeof bits.signAndExponent);
    return value;
}

constexpr int kExponentBias = 16383;
constexpr int kMinNormalExponent = -16382;
constexpr int kMaxExponent = 16383;

// 2^k for kMinNormalExponent <= k <= kMaxExponent.
inline long double PowerOfTwo(int k) {
    return FromBits({0x8000000000000000ull, static_cast<std::uint16_t>(k + kExponentBias)});
}

// value * 2^k with one rounding at most, overflowing or underflowing as a
// multiplication does.
inline long double Scale(long double value, int k) {
    if (k >= kMinNormalExponent && k <= kMaxExponent) return value * PowerOfTwo(k);
    if (k > kMaxExponent)
        return value * PowerOfTwo(kMaxExponent) *
               PowerOfTwo(k - kMaxExponent > kMaxExponent ? kMaxExponent : k - kMaxExponent);
    // Down in two steps, the first exact for any value in [2^-64, 2^64].
    return value * PowerOfTwo(-16000) * PowerOfTwo(k + 16000 < kMinNormalExponent ? kMinNormalExponent : k + 16000);
}

// Whether a finite value has no fractional part, without rounding it (which
// on the x87 needs two slow control-word loads).
inline bool IsIntegral(long double value) {
    const ExtendedBits bits = BitsOf(value);
    const int exponent = (bits.signAndExponent & 0x7FFF) - kExponentBias;
    if (bits.significand == 0) return true;  // zero
    if (exponent < 0) return false;
    if (exponent >= 63) return true;
    return (bits.significand << (exponent + 1)) == 0;  // the bits below the binary point
}

}  // namespace equation::detail
