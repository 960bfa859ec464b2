/*
 * Sorts a copy of the samples and reads the median, the quartiles and the extremes from it.
 */
#pragma once

#include <algorithm>
#include <cassert>
#include <vector>

// The median and spread of a benchmark's samples.
struct SampleSummary {
    double median;
    double lowerQuartile;
    double upperQuartile;
    double min;
    double max;
};

// Quantiles interpolate between neighbouring samples.
inline SampleSummary summarise(std::vector<double> samples)
{
    assert(!samples.empty());
    std::sort(samples.begin(), samples.end());
    const auto quantile = [&](double q) {
        // For samples 1, 2, 3, 4 and q 0.25: at is 0.75, below 0, above 1, giving 1.75; the median
        // gives 2.5.
        const double at = q * double(samples.size() - 1);
        const auto below = std::size_t(at);
        const std::size_t above = std::min(below + 1, samples.size() - 1);
        return samples[below] + (at - double(below)) * (samples[above] - samples[below]);
    };
    return {quantile(0.5), quantile(0.25), quantile(0.75), samples.front(), samples.back()};
}
