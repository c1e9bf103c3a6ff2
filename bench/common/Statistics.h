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

// The percentile bootstrap interval, at `confidence` (0.95 for 95 %), for
// statistic(a) / statistic(b), where a and b are independent samples (two
// programs' timings): both are resampled with replacement `resamples` times,
// and the interval holds the middle `confidence` of the resampled ratios.
// It assumes nothing of the timings' distribution, which has a long tail.
template <class Statistic>
Interval BootstrapRatioInterval(const std::vector<double>& a, const std::vector<double>& b, Statistic statistic,
                                double confidence, int resamples, std::mt19937_64& random) {
    if (a.empty() || b.empty() || resamples < 1) return {};
    std::uniform_int_distribution<std::size_t> pickA(0, a.size() - 1);
    std::uniform_int_distribution<std::size_t> pickB(0, b.size() - 1);
    std::vector<double> resampledA(a.size());
    std::vector<double> resampledB(b.size());
    std::vector<double> ratios;
    ratios.reserve(static_cast<std::size_t>(resamples));
    for (int i = 0; i < resamples; ++i) {
        for (double& x : resampledA) x = a[pickA(random)];
        for (double& x : resampledB) x = b[pickB(random)];
        ratios.push_back(statistic(resampledA) / statistic(resampledB));
    }
    const double tail = (1 - confidence) / 2 * 100;
    return {Percentile(ratios, tail), Percentile(ratios, 100 - tail)};
}

}  // namespace bench
