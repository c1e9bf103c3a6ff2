// Order statistics of a set of timings or sizes, as the benchmarks report them.
#pragma once

#include <algorithm>
#include <cmath>
#include <cstddef>
#include <random>
#include <vector>

namespace bench {

// The p-th percentile (0 < p <= 100) by the nearest-rank rule: the smallest
// sample with at least p percent of the samples at or below it. It is always
// one of the samples, never an interpolation; 0 for no samples.
inline double Percentile(std::vector<double> samples, double p) {
    if (samples.empty()) return 0;
    std::sort(samples.begin(), samples.end());
    const auto rank = static_cast<std::size_t>(std::ceil(p / 100.0 * static_cast<double>(samples.size())));
    return samples[std::clamp<std::size_t>(rank, 1, samples.size()) - 1];
}

// The middle sample, or the mean of the two middle ones for an even count.
inline double Median(std::vector<double> samples) {
    if (samples.empty()) return 0;
    std::sort(samples.begin(), samples.end());
    const std::size_t n = samples.size();
    return n % 2 == 1 ? samples[n / 2] : (samples[n / 2 - 1] + samples[n / 2]) / 2;
}

// A confidence interval: the range that holds the true value with the
// interval's confidence.
struct Interval {
    double low = 0;
    double high = 0;
};

// The percentile bootstrap interval, at `confidence` (0.95 for 95 %), of a
// figure of rounds of runs, where each round ran every program once (so that
// programs run in the same round saw the same machine): the rounds are
// resampled with replacement `resamples` times, `statistic` is computed on
// each resample (a list of round numbers, with repeats), and the interval
// holds the middle `confidence` of the results. It assumes nothing of the
// timings' distribution, which has a long tail.
template <class Statistic>
Interval BootstrapOverRounds(std::size_t rounds, Statistic statistic, double confidence, int resamples,
                             std::mt19937_64& random) {
    if (rounds == 0 || resamples < 1) return {};
    std::uniform_int_distribution<std::size_t> pick(0, rounds - 1);
    std::vector<std::size_t> resample(rounds);
    std::vector<double> results;
    results.reserve(static_cast<std::size_t>(resamples));
    for (int i = 0; i < resamples; ++i) {
        for (std::size_t& round : resample) round = pick(random);
        results.push_back(statistic(resample));
    }
    const double tail = (1 - confidence) / 2 * 100;
    return {Percentile(results, tail), Percentile(results, 100 - tail)};
}

// The 95 % bootstrap interval of one sample's median (percentile 50) or
// another percentile: the samples (solves, say) are resampled as rounds are.
inline Interval PercentileInterval(const std::vector<double>& samples, double percentile, std::mt19937_64& random) {
    const auto statistic = [&](const std::vector<std::size_t>& picked) {
        std::vector<double> values;
        values.reserve(picked.size());
        for (std::size_t i : picked) values.push_back(samples[i]);
        return percentile == 50 ? Median(values) : Percentile(values, percentile);
    };
    return BootstrapOverRounds(samples.size(), statistic, 0.95, 2000, random);
}

// What one program's figure is against a floor's, from the rounds in which
// both ran: each round gives the ratio of the two runs, and the ratio
// reported is the median of those ratios (for the median), or the ratio of
// the two programs' percentiles (for another percentile), with its 95 %
// bootstrap interval over the rounds. `ours` and `floor` hold one value a
// round, NaN where that round's run failed.
struct Comparison {
    double ours = 0;   // the program's percentile over its runs
    double floor = 0;  // the floor's
    double ratio = 0;
    Interval interval;
    std::size_t rounds = 0;  // rounds in which both ran
};

inline Comparison Compare(const std::vector<double>& ours, const std::vector<double>& floor, double percentile,
                          std::mt19937_64& random) {
    std::vector<double> a;
    std::vector<double> b;
    for (std::size_t i = 0; i < std::min(ours.size(), floor.size()); ++i)
        if (std::isfinite(ours[i]) && std::isfinite(floor[i]) && floor[i] != 0) {
            a.push_back(ours[i]);
            b.push_back(floor[i]);
        }
    const auto finite = [](const std::vector<double>& values) {
        std::vector<double> kept;
        for (double value : values)
            if (std::isfinite(value)) kept.push_back(value);
        return kept;
    };
    const auto figure = [percentile](const std::vector<double>& values) {
        return percentile == 50 ? Median(values) : Percentile(values, percentile);
    };
    Comparison result;
    result.ours = figure(finite(ours));
    result.floor = figure(finite(floor));
    result.rounds = a.size();
    const auto statistic = [&](const std::vector<std::size_t>& rounds) {
        std::vector<double> x;
        std::vector<double> y;
        for (std::size_t round : rounds) {
            x.push_back(a[round]);
            y.push_back(b[round]);
        }
        if (percentile == 50) {
            for (std::size_t i = 0; i < x.size(); ++i) x[i] /= y[i];
            return Median(x);
        }
        return Percentile(x, percentile) / Percentile(y, percentile);
    };
    if (a.empty()) return result;
    std::vector<std::size_t> all(a.size());
    for (std::size_t i = 0; i < all.size(); ++i) all[i] = i;
    result.ratio = statistic(all);
    result.interval = BootstrapOverRounds(a.size(), statistic, 0.95, 2000, random);
    return result;
}

}  // namespace bench
