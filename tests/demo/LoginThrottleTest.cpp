#include "api/LoginThrottle.h"

#include <gtest/gtest.h>

namespace pelinor::service {
namespace {

using namespace std::chrono_literals;

class Throttle : public testing::Test {
protected:
    // A try that is judged and fails; false if it was not let through.
    bool failedTry()
    {
        if (!throttle.admits(kLearner))
            return false;
        throttle.fail(kLearner);
        return true;
    }

    static constexpr Key kLearner{7};
    std::chrono::steady_clock::time_point now;
    LoginThrottle throttle{[this] { return now; }};
};

TEST_F(Throttle, FailuresAMinuteApartAreForgiven)
{
    for (int each = 0; each < 4; ++each)
        EXPECT_TRUE(failedTry());
    now += 61s;
    for (int each = 0; each < 5; ++each)
        EXPECT_TRUE(failedTry());
    EXPECT_FALSE(failedTry());
}

// Someone who tries once a minute for an hour is let through at least every six minutes, and the
// learner is let in five minutes after the last failure.
TEST_F(Throttle, NoStreakLocksTheLearnerOutForGood)
{
    int judged = 0;
    for (int minute = 1; minute <= 60; ++minute) {
        now += 1min;
        judged += failedTry() && minute > 30;
    }
    EXPECT_GE(judged, 5);
    EXPECT_LT(judged, 30); // Still slowed down.
    now += 5min;
    EXPECT_TRUE(throttle.admits(kLearner));
    throttle.succeed(kLearner);
    for (int each = 0; each < 5; ++each)
        EXPECT_TRUE(failedTry()); // A success ends the streak.
}

} // namespace
} // namespace pelinor::service
