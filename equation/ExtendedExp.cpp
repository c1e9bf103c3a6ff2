#include <cmath>
#include <cstdint>
#include <limits>

#include "equation/ExtendedBits.h"
#include "equation/ExtendedMath.h"
#include "equation/FloatingPointGuard.h"

namespace equation::detail {

namespace {

// ln 2 / 4096 as three parts; the first two have 37 significant bits, so that
// their products with the reduction multiple n (at most 27 bits) are exact.
constexpr long double kStep1 = 0xb.17217f7dp-16L;
constexpr long double kStep2 = 0xe.7bcd5e4fp-55L;
constexpr long double kStep3 = 0xe.ce600fcbdabd03dp-94L;
// 4096 / ln 2: n must be the nearest multiple for |r| <= ln2/8192, the bound the series needs.
constexpr long double kStepsPerUnit = 0xb.8aa3b295c17f0bcp+9L;
// Adding and subtracting 1.5 * 2^63 rounds an extended value below 2^62 to an integer.
constexpr long double kRoundingShifter = 0x1.8p63L;

constexpr int kFineSteps = 64;    // 2^(j/4096), j < 64
constexpr int kCoarseSteps = 64;  // 2^(j/64), j < 64

// The powers of two by which the reduced argument is scaled, correct to about
// 2^-110. Derived once from ln 2 by power series in double-extended arithmetic.
struct PowerOfTwoTables {
    DoubleExtended fine[kFineSteps];
    DoubleExtended coarse[kCoarseSteps];

    PowerOfTwoTables() {
        FloatingPointGuard guard;
        DoubleExtended step = FastTwoSum(kStep1, kStep2);
        step.lo += kStep3;
        step = FastTwoSum(step.hi, step.lo);
        const DoubleExtended fineUnit = Series(step);                            // 2^(1/4096)
        const DoubleExtended coarseUnit = Series({step.hi * 64, step.lo * 64});  // 2^(1/64)
        fine[0] = coarse[0] = {1.0L, 0.0L};
        for (int j = 1; j < kFineSteps; ++j) fine[j] = Multiply(fine[j - 1], fineUnit);
        for (int j = 1; j < kCoarseSteps; ++j) coarse[j] = Multiply(coarse[j - 1], coarseUnit);
    }

    // e^x for 0 < x < 0.011 by its power series, to about 2^-125.
    static DoubleExtended Series(DoubleExtended x) {
        DoubleExtended sum = {1.0L, 0.0L};
        DoubleExtended term = {1.0L, 0.0L};
        for (int n = 1; term.hi > 0x1p-130L; ++n) {
            term = Divide(Multiply(term, x), static_cast<long double>(n));
            sum = Add(sum, term);
        }
        return sum;
    }
};

const PowerOfTwoTables& Tables() {
    static const PowerOfTwoTables tables;
    return tables;
}

}  // namespace

ScaledDoubleExtended ExpUnrounded(long double x) {
    const PowerOfTwoTables& tables = Tables();

    // x = n * ln2/4096 + r, |r| <= ln2/8192, r as a double-extended value.
    const long double shifted = x * kStepsPerUnit + kRoundingShifter;
    const long double nf = shifted - kRoundingShifter;
    // n sits in the low bits of the shifted significand (0xC000... + n); read
    // there, it costs no x87 conversion with its two control-word loads.
    const auto n = static_cast<std::int64_t>(BitsOf(shifted).significand - 0xC000000000000000ull);
    // nf * kStep1 and nf * kStep2 are exact, and so is the first difference:
    // x and nf * kStep1 agree in all but their last 50 or so bits.
    DoubleExtended r = TwoSum(x - nf * kStep1, -(nf * kStep2));
    r.lo -= nf * kStep3;
    r = FastTwoSum(r.hi, r.lo);

    // e^r - 1 = r + r^2/2 + r^3/6 + ...; the first two terms exactly, the rest
    // (below 2^-43) in extended.
    const long double rh = r.hi;
    const DoubleExtended square = TwoProduct(rh, rh);
    const long double halfSquare = square.hi * 0.5L;
    const long double higher =
        rh * halfSquare * (1.0L / 3 + rh * (1.0L / 12 + rh * (1.0L / 60 + rh * (1.0L / 360 + rh * (1.0L / 2520)))));
    DoubleExtended q = FastTwoSum(rh, halfSquare);
    q.lo += r.lo + rh * r.lo + square.lo * 0.5L + higher;
    DoubleExtended e = FastTwoSum(1.0L, q.hi);
    e.lo += q.lo;

    const auto fineIndex = static_cast<int>(n & (kFineSteps - 1));
    const auto coarseIndex = static_cast<int>((n >> 6) & (kCoarseSteps - 1));
    const DoubleExtended scaled = Multiply(Multiply(tables.coarse[coarseIndex], tables.fine[fineIndex]), e);
    return {scaled, static_cast<int>(n >> 12)};
}

long double Exp(long double x) {
    if (std::isnan(x)) return x + x;
    if (std::isinf(x)) return x > 0 ? x : 0.0L;
    if (x > 11400.0L || x < -11400.0L) {
        // Far beyond the range either way: let the hardware raise the flag.
        long double extreme =
            x > 0 ? std::numeric_limits<long double>::max() : std::numeric_limits<long double>::denorm_min();
        Materialize(extreme);
        return x > 0 ? extreme * 2.0L : extreme * 0.5L;
    }
    const ScaledDoubleExtended e = ExpUnrounded(x);
    // Round once in the normal range; scaling raises overflow or rounds into
    // the subnormal range (there a second rounding, harmless for the program).
    return Scale(Round(e.value), e.scale);
}

DoubleExtended ExpMinusOneSmall(long double x) {
    // Halve 14 times, sum the series where it converges fast, and double back
    // with e^(2t) - 1 = (e^t - 1)(e^t + 1); doubling keeps the relative error.
    constexpr int kHalvings = 14;
    const long double t = x * 0x1p-14L;
    const DoubleExtended square = TwoProduct(t, t);
    const long double halfSquare = square.hi * 0.5L;
    const long double higher = t * halfSquare * (1.0L / 3 + t * (1.0L / 12 + t * (1.0L / 60)));
    DoubleExtended q = FastTwoSum(t, halfSquare);
    q.lo += square.lo * 0.5L + higher;
    q = FastTwoSum(q.hi, q.lo);
    for (int i = 0; i < kHalvings; ++i) q = Multiply(q, Add(2.0L, q));
    return q;
}

}  // namespace equation::detail
