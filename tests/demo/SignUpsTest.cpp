#include "api/SignUps.h"

#include <gtest/gtest.h>

namespace pelinor::service {
namespace {

using namespace std::chrono_literals;

// However many addresses sign up, the service keeps a bounded table: it forgets first the addresses
// that are nearest to having all their sign-ups back, and holds the latest to their bound.
TEST(SignUps, ManyAddressesForgetTheEarliestFirstAndHoldTheLatestToTheirBound)
{
    auto now = std::chrono::steady_clock::time_point();
    SignUps signUps([&now] { return now; }, {.atOnce = 1, .each = 60s});
    const auto address = [](int nth) { return QHostAddress(quint32(0x0a000000 + nth)); };
    constexpr int kAddresses = 50'000;
    for (int nth = 0; nth < kAddresses; ++nth) {
        ASSERT_EQ(signUps.take(address(nth)), SignUps::Duration::zero());
        now += 1ms;
    }
    EXPECT_EQ(signUps.take(address(0)), SignUps::Duration::zero()) << "Forgotten";
    EXPECT_GT(signUps.take(address(kAddresses - 1)), SignUps::Duration::zero());
}

} // namespace
} // namespace pelinor::service
