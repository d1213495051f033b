// Hashes passwords on threads of its own, since each hash is slow on purpose and the service
// answers every other request on one thread. The hashes wait in a queue of bounded length, by
// rank: a learner's login from an address that it has logged in from before goes first, then
// every other login, then the sign-ups.
#pragma once

#include <QObject>
#include <QThreadPool>

#include <array>
#include <chrono>
#include <deque>
#include <functional>

namespace pelinor::service {

struct HashingLimits {
    int threads = 0; // None: half the cores, up to four.
    // Hashes that may wait for a thread, for each thread. About 3 s of hashing at 100 ms a hash:
    // whatever gets into the queue is answered well within the 15 s that the app waits for a
    // reply, even on a computer that hashes a few times slower, and what does not is told at once
    // to come back later instead of timing out.
    int queuedPerThread = 32;
};

class Hasher : public QObject {
public:
    using Duration = std::chrono::steady_clock::duration;

    enum class Rank { SignUp, Login, KnownLogin }; // From the last to the first.

    explicit Hasher(const HashingLimits& limits = {});
    ~Hasher() override;

    // `done` runs later, on this object's thread, with what Accounts::hash gives. When the queue
    // is full, `turnedAway` runs instead, at once or when a hash of a higher rank takes its place,
    // with how long the queue ahead takes to clear. Both are destroyed on this object's thread,
    // unrun if this object goes first.
    void hash(const QByteArray& digest, const QByteArray& salt, Rank rank,
              std::function<void(const QByteArray&)> done,
              std::function<void(Duration)> turnedAway);

private:
    struct Job {
        QByteArray digest;
        QByteArray salt;
        std::function<void(const QByteArray&)> done;
        std::function<void(Duration)> turnedAway;
    };

    void startNext();
    void finish(const Job& job, const QByteArray& hash, Duration took);
    qsizetype queued() const;
    Duration backlog() const; // Until what waits now has been hashed.

    int threads_;
    qsizetype mostQueued_;
    std::array<std::deque<Job>, 3> queues_; // By rank.
    int running_ = 0;
    Duration typicalHash_; // Of the latest hashes.
    QThreadPool pool_;
};

} // namespace pelinor::service
