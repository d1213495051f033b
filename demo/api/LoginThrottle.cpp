#include "api/LoginThrottle.h"

#include <algorithm>

namespace pelinor::service {
namespace {

using namespace std::chrono_literals;

constexpr int kFreeFailures = 5;
constexpr std::chrono::steady_clock::duration kStreakGap = 1min;
constexpr std::chrono::steady_clock::duration kFirstWait = 1s;
constexpr std::chrono::steady_clock::duration kLongestWait = 5min;

} // namespace

LoginThrottle::Streak& LoginThrottle::streakOf(Key learner)
{
    Streak& streak = streaks_[learner];
    const auto quietSince = std::max(streak.lastFailure, streak.waitEnds);
    if (streak.judged == 0 && streak.failures > 0 && clock_() - quietSince > kStreakGap)
        streak = {};
    return streak;
}

bool LoginThrottle::admits(Key learner)
{
    Streak& streak = streakOf(learner);
    if (clock_() < streak.waitEnds ||
        (streak.failures + streak.judged >= kFreeFailures && streak.judged > 0))
        return false;
    ++streak.judged;
    return true;
}

void LoginThrottle::fail(Key learner)
{
    Streak& streak = streaks_[learner];
    --streak.judged;
    streak.lastFailure = clock_();
    if (++streak.failures < kFreeFailures)
        return;
    const int doublings = std::min(streak.failures - kFreeFailures, 16);
    streak.waitEnds = streak.lastFailure + std::min(kFirstWait * (1 << doublings), kLongestWait);
}

void LoginThrottle::succeed(Key learner)
{
    Streak& streak = streaks_[learner];
    if (--streak.judged == 0)
        streaks_.remove(learner);
    else
        streak = {.judged = streak.judged};
}

} // namespace pelinor::service
