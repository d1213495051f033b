// Slows down whoever guesses a learner's password. A streak of failed logins, each within a minute
// of the one before, earns the ID a wait after the fifth, which doubles with every further failure
// up to a few minutes. A success, or a quiet minute after the wait, ends the streak. So guessing
// becomes slow, while the learner is never locked out for good.
#pragma once

#include "store/Key.h"

#include <QHash>

#include <chrono>
#include <functional>

namespace pelinor::service {

class LoginThrottle {
public:
    using Clock = std::function<std::chrono::steady_clock::time_point()>;

    explicit LoginThrottle(Clock clock) : clock_(std::move(clock)) {}

    // Whether a try for the learner may be judged now. Each admitted try must end in one of the two
    // below. While a streak is long, only one try at a time is judged.
    bool admits(Key learner);
    void fail(Key learner);
    void succeed(Key learner);

private:
    struct Streak {
        int failures = 0;
        int judged = 0; // Tries admitted and not yet ended.
        std::chrono::steady_clock::time_point lastFailure;
        std::chrono::steady_clock::time_point waitEnds;
    };

    Streak& streakOf(Key learner);

    Clock clock_;
    QHash<Key, Streak> streaks_;
};

} // namespace pelinor::service
