// Bounds the sign-ups from each address. Each costs a hash, and each account is one more that a
// guesser can log in to as its own. An address may make a classroom's accounts in one go; past
// that it gets one more each minute, and a sign-up beyond the bound is told at once how long to
// wait.
#pragma once

#include <QHash>
#include <QHostAddress>

#include <chrono>
#include <functional>

namespace pelinor::service {

struct SignUpLimits {
    // A class of 30 to 40 signs up in the first minutes of its first lesson; a household or a
    // school's next class an hour later finds the bound full again.
    int atOnce = 40;
    std::chrono::seconds each = std::chrono::minutes(1); // Until one more comes back.
};

class SignUps {
public:
    using Clock = std::function<std::chrono::steady_clock::time_point()>;
    using Duration = std::chrono::steady_clock::duration;

    SignUps(Clock clock, const SignUpLimits& limits) : clock_(std::move(clock)), limits_(limits) {}

    // Takes one of the client's sign-ups and gives none, or else how long until the next is
    // free.
    Duration take(const QHostAddress& client);
    // For a sign-up taken that was not judged after all.
    void giveBack(const QHostAddress& client);

private:
    using TimePoint = std::chrono::steady_clock::time_point;

    Clock clock_;
    SignUpLimits limits_;
    QHash<QHostAddress, TimePoint> allBack_; // When each address has all its sign-ups again.
    qsizetype pruneAt_ = 0;
};

} // namespace pelinor::service
