// The vertical axis of the study report.
#pragma once

#include <algorithm>
#include <array>

namespace pelinor {

struct ChartScale {
    static constexpr double kHeight = 300; // From the baseline to the maximum.

    int maximum;
    int step; // Between two guide lines.
};

// The smallest scale that holds the count, or else the largest there is.
constexpr ChartScale chartScaleFor(int largestCount)
{
    constexpr auto scales = std::to_array<ChartScale>({
        {10, 1},
        {20, 5},
        {30, 5},
        {50, 5},
        {60, 10},
        {80, 10},
        {100, 10},
        {150, 15},
        {200, 25},
        {300, 30},
        {500, 50},
        {1000, 100},
        {2000, 200},
    });
    const auto fit = std::ranges::lower_bound(scales, largestCount, {}, &ChartScale::maximum);
    return fit == scales.end() ? scales.back() : *fit;
}

} // namespace pelinor
