#include "api/KeyGuesses.h"

#include <algorithm>

namespace pelinor::service {
namespace {

using namespace std::chrono_literals;

constexpr int kFreeGuesses = 20;
constexpr std::chrono::steady_clock::duration kWindow = 1min;
constexpr KeyGuesses::Duration kFirstWait = 250ms;
constexpr KeyGuesses::Duration kLongestWait = 8s;
// Addresses are forgotten a minute after their last guess, once there are this many.
constexpr qsizetype kRememberedClients = 1000;

} // namespace

KeyGuesses::Duration KeyGuesses::guessed(const QHostAddress& client)
{
    const auto now = clock_();
    if (minutes_.size() >= kRememberedClients) {
        minutes_.removeIf([now](const auto& entry) { return now - entry.value().start > kWindow; });
    }
    Minute& minute = minutes_[client];
    if (now - minute.start > kWindow)
        minute = {now, 0};
    const int beyond = ++minute.guesses - kFreeGuesses;
    if (beyond <= 0)
        return 0ms;
    // The doubling stops long before it could overflow.
    return std::min(kFirstWait * (1 << std::min(beyond - 1, 10)), kLongestWait);
}

} // namespace pelinor::service
