// The x87 extended format bit by bit (internal): a 64-bit significand with an
// explicit integer bit, then 15 exponent bits (bias 16383) and the sign. Only
// where long double is that format in the x87's layout
// (kLongDoubleIsX87Layout).
// Scaling by a power of two and stepping to a neighbour this way avoids
// library calls in the hot path.
#pragma once

#include <array>
#include <bit>
#include <cstddef>
#include <cstdint>
#include <cstring>
#include <limits>

namespace equation::detail {

// Whether long double lies in memory as the x87 stores its format: the
// significand's eight bytes, then the sign and the exponent, little-endian
// (x86-64, i386). m68k's long double has the same 64-bit significand in
// another layout (big-endian, the sign and exponent first, 96 bits), where
// the bits below do not apply: there the Extended API reads long double by
// its value (MpfrArithmetic.cpp). Decided by the bytes of -3 (-1.1b * 2^1: the
// significand C000000000000000, the sign and biased exponent C000).
constexpr bool LongDoubleIsX87Layout() {
    if constexpr (std::numeric_limits<long double>::digits != 64 || sizeof(long double) < 10) {
        return false;
    } else {
        const auto bytes = std::bit_cast<std::array<unsigned char, sizeof(long double)>>(-3.0L);
        constexpr std::array<unsigned char, 10> x87{0, 0, 0, 0, 0, 0, 0, 0xC0, 0x00, 0xC0};
        for (std::size_t i = 0; i < x87.size(); ++i)
            if (bytes[i] != x87[i]) return false;
        return true;
    }
}
inline constexpr bool kLongDoubleIsX87Layout = LongDoubleIsX87Layout();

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

// A value of the x87 format decided by its bits alone. std::isnan and
// std::isinf cannot be trusted with the encodings the x87 refuses: built by
// gcc they compare on the x87, which takes them for NaNs, but built by clang
// they test the bits in a way that takes them for finite numbers, whose
// digits std::to_chars then does not write at all. The C library's digit
// conversions, for their part, read a pseudo-denormal by its fraction bits
// only. The bits are copied out (memcpy), never read through a union or cast.
enum class EncodedKind { Zero, Finite, Infinity, NotANumber };

struct Decoded {
    EncodedKind kind;
    bool negative;
    long double magnitude;  // for Finite: the value the x87 reads, made positive
};

inline Decoded Decode(long double value) {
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
        return {integerBit && fraction == 0 ? EncodedKind::Infinity : EncodedKind::NotANumber, negative, 0.0L};
    }
    if (exponent != 0 && !integerBit) {
        // An unnormal (a zero significand included): refused like a pseudo-NaN.
        return {EncodedKind::NotANumber, negative, 0.0L};
    }
    if (bits.significand == 0) return {EncodedKind::Zero, negative, 0.0L};  // exponent 0: +0 or -0
    // A pseudo-denormal (exponent 0, integer bit set) is read by the x87 as
    // significand * 2^(1 - 16383 - 63), which is exactly the value of the same
    // significand with the biased exponent 1; encoded that way every digit
    // conversion reads it right. True denormals and normal numbers keep their
    // encoding.
    const int readExponent = exponent == 0 && integerBit ? 1 : exponent;
    return {EncodedKind::Finite, negative, FromBits({bits.significand, static_cast<std::uint16_t>(readExponent)})};
}

}  // namespace equation::detail
