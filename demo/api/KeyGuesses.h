// Slows down a client that names learners or study records that don't exist, as one that guesses
// keys does. Within a minute the first few such requests are refused at once; each further one is
// refused only after a wait that doubles up to a few seconds. Requests that name a known key are
// never held back, so a learner who shares an address with a guesser goes on as before.
#pragma once

#include <QHash>
#include <QHostAddress>

#include <chrono>
#include <functional>

namespace pelinor::service {

class KeyGuesses {
public:
    using Clock = std::function<std::chrono::steady_clock::time_point()>;
    using Duration = std::chrono::milliseconds;

    explicit KeyGuesses(Clock clock) : clock_(std::move(clock)) {}

    // Notes a request from `client` that named an unknown key, and says how long its refusal waits.
    Duration guessed(const QHostAddress& client);

private:
    struct Minute {
        std::chrono::steady_clock::time_point start;
        int guesses = 0;
    };

    Clock clock_;
    QHash<QHostAddress, Minute> minutes_;
};

} // namespace pelinor::service
