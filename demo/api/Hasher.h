// Hashes passwords on threads of its own, since each hash is slow on purpose and the service
// answers every other request on one thread. The hashes wait in a queue of bounded length, by
// rank: a learner's login from an address that it has logged in from before goes first, then
// every other login, then the sign-ups. Within a rank the hashes take turns by whose they are:
// the one whose last hash began longest ago goes first, and each has one hash waiting at most, so
// that whoever sends many logins for a few IDs holds up the others by one hash each at most.
#pragma once

#include <QHash>
#include <QObject>
#include <QThreadPool>

#include <array>
#include <chrono>
#include <functional>
#include <map>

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

    // `done` runs later, on this object's thread, with what Accounts::hash gives. `whose` names
    // what the hash is for, such as the ID of a login. When the queue is full, or another hash of
    // the same rank and owner comes while this one waits, `turnedAway` runs instead, at once or
    // when a hash that goes before it takes its place, with how long the queue ahead takes to
    // clear. Both are destroyed on this object's thread, unrun if this object goes first.
    void hash(const QByteArray& digest, const QByteArray& salt, Rank rank, const QString& whose,
              std::function<void(const QByteArray&)> done,
              std::function<void(Duration)> turnedAway);

private:
    struct Job {
        QByteArray digest;
        QByteArray salt;
        QString whose;
        std::function<void(const QByteArray&)> done;
        std::function<void(Duration)> turnedAway;
    };

    // Where a hash waits within its rank: when the last hash of its owner began, as a count of the
    // hashes begun (0 for never), then the order in which it came.
    using Place = std::pair<quint64, quint64>;

    struct Queue {
        std::map<Place, Job> jobs;
        QHash<QString, Place> placeOf; // Of each owner that has a hash waiting.
    };

    void startNext();
    void finish(const Job& job, const QByteArray& hash, Duration took);
    void noteBegun(const QString& whose);
    qsizetype queued() const;
    Duration backlog() const; // Until what waits now has been hashed.

    int threads_;
    qsizetype mostQueued_;
    std::array<Queue, 3> queues_; // By rank.
    quint64 arrived_ = 0;
    quint64 begun_ = 0;
    QHash<QString, quint64> lastBegun_; // By owner, for the latest owners.
    int running_ = 0;
    Duration typicalHash_; // Of the latest hashes.
    QThreadPool pool_;
};

} // namespace pelinor::service
