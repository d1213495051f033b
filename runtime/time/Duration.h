// Lengths of time as screens write them (0.3s, 200ms), and moments as the clock counts them.
#pragma once

#include <chrono>

namespace pelinor {

using namespace std::chrono_literals;

using Duration = std::chrono::duration<double, std::milli>;
using Seconds = std::chrono::duration<double>;

// Since launch. Whole numbers, so that sums of delays are exact.
using Time = std::chrono::microseconds;

inline Time toTime(Duration duration)
{
    return std::chrono::round<Time>(duration);
}

} // namespace pelinor
