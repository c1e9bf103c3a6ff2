// Double-extended arithmetic (internal): a number held as the unevaluated sum
// of two extended values, about 128 bits of significand. Used where a result
// must be correct to the last bit of extended precision, which the x87
// instructions and the C library's logl/expl do not guarantee.
//
// The algorithms are the classic error-free transformations (Knuth's two-sum,
// Dekker's product); they need round-to-nearest in extended precision, which
// FloatingPointGuard sets, and no reassociation by the compiler.
#pragma once

namespace equation::detail {

struct DoubleExtended {
    long double hi;
    long double lo;  // |lo| <= ulp(hi) / 2 after normalisation
};

// hi + lo == a + b exactly.
inline DoubleExtended TwoSum(long double a, long double b) {
    const long double s = a + b;
    const long double bPart = s - a;
    const long double aPart = s - bPart;
    return {s, (a - aPart) + (b - bPart)};
}

// hi + lo == a + b exactly, provided |a| >= |b| or a == 0.
inline DoubleExtended FastTwoSum(long double a, long double b) {
    const long double s = a + b;
    return {s, b - (s - a)};
}

// a == hi + lo with hi and lo of at most 32 significant bits each, so that the
// products of halves are exact in a 64-bit significand.
inline DoubleExtended Split(long double a) {
    constexpr long double kSplitter = 4294967297.0L;  // 2^32 + 1
    const long double c = kSplitter * a;
    const long double hi = c - (c - a);
    return {hi, a - hi};
}

// hi + lo == a * b exactly (barring overflow and underflow).
inline DoubleExtended TwoProduct(long double a, long double b) {
    const long double p = a * b;
    const DoubleExtended as = Split(a);
    const DoubleExtended bs = Split(b);
    const long double err = ((as.hi * bs.hi - p) + as.hi * bs.lo + as.lo * bs.hi) + as.lo * bs.lo;
    return {p, err};
}

inline DoubleExtended Add(DoubleExtended a, DoubleExtended b) {
    DoubleExtended s = TwoSum(a.hi, b.hi);
    s.lo += a.lo + b.lo;
    return FastTwoSum(s.hi, s.lo);
}

inline DoubleExtended Add(long double a, DoubleExtended b) {
    DoubleExtended s = TwoSum(a, b.hi);
    s.lo += b.lo;
    return FastTwoSum(s.hi, s.lo);
}

inline DoubleExtended Multiply(DoubleExtended a, DoubleExtended b) {
    DoubleExtended p = TwoProduct(a.hi, b.hi);
    p.lo += a.hi * b.lo + a.lo * b.hi;
    return FastTwoSum(p.hi, p.lo);
}

inline DoubleExtended Multiply(DoubleExtended a, long double b) {
    DoubleExtended p = TwoProduct(a.hi, b);
    p.lo += a.lo * b;
    return FastTwoSum(p.hi, p.lo);
}

inline DoubleExtended Divide(DoubleExtended a, long double b) {
    const long double q = a.hi / b;
    const DoubleExtended qb = TwoProduct(q, b);
    const long double r = (((a.hi - qb.hi) - qb.lo) + a.lo) / b;
    return FastTwoSum(q, r);
}

// The extended value nearest to hi + lo.
inline long double Round(DoubleExtended a) { return a.hi + a.lo; }

}  // namespace equation::detail
