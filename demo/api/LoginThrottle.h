// Slows down whoever guesses passwords, without keeping the learner out. Failed logins are counted
// in streaks, each failure within a minute of the one before: those for one ID from one address,
// those from one address for any ID, and those for one ID from any address. Past a streak's free
// failures, the next try must wait 1 s, and each further failure doubles that up to a few minutes;
// a try refused meanwhile is not judged and changes nothing. An address that has logged in as a
// learner before, which the caller knows, answers only to its own streak for that ID, so that a
// guesser elsewhere, even at many addresses, slows down everybody but the learner. A success, or a
// quiet minute after the wait, ends the streak of the ID at that address, so nobody is locked out
// for good.
#pragma once

#include "store/Key.h"

#include <QHash>
#include <QHostAddress>

#include <algorithm>
#include <chrono>
#include <functional>
#include <optional>
#include <utility>

namespace pelinor::service {

class Database;

class LoginThrottle {
public:
    using Clock = std::function<std::chrono::steady_clock::time_point()>;
    using Duration = std::chrono::steady_clock::duration;

    // With a database, the streaks that it holds go on, and store() keeps them there.
    explicit LoginThrottle(Clock clock, Database* database = nullptr);

    // A try let through to be judged. It ends in fail() or succeed(); one that goes unended, as
    // when its request fails on the way, counts neither way, so that it holds up no later try.
    class Try {
    public:
        Try(Try&& other) noexcept
            : throttle_(std::exchange(other.throttle_, nullptr)), learner_(other.learner_),
              client_(other.client_)
        {
        }
        Try& operator=(Try&&) = delete;
        ~Try();

        void fail();
        void succeed();

    private:
        friend class LoginThrottle;
        Try(LoginThrottle& throttle, Key learner, QHostAddress client)
            : throttle_(&throttle), learner_(learner), client_(std::move(client))
        {
        }

        LoginThrottle* throttle_; // None once ended.
        Key learner_;
        QHostAddress client_;
    };

    // A try to be judged now, or else how long to wait before the next.
    struct Admission {
        std::optional<Try> admitted;
        Duration wait{};
    };

    // A try for the learner from the client, if it may be judged now. While a streak is long, only
    // one of its tries is judged at a time, and the others are told to wait a second. `isKnown`
    // says whether the learner has logged in from that address before.
    Admission admit(Key learner, const QHostAddress& client, bool isKnown);

    // The streaks held, which a flood must not grow without end.
    qsizetype remembered() const;

    // Writes the streaks changed since the last time to the database, in a transaction of its
    // own: a try's request may fail, and its failure must still count. Does nothing without one.
    void store() noexcept;

private:
    void fail(Key learner, const QHostAddress& client);
    void succeed(Key learner, const QHostAddress& client);
    void drop(Key learner, const QHostAddress& client);

    using TimePoint = std::chrono::steady_clock::time_point;

    struct Streak {
        int failures = 0;
        int judged = 0; // Tries admitted and not yet ended.
        TimePoint lastFailure;
        TimePoint waitEnds;

        TimePoint quietSince() const { return std::max(lastFailure, waitEnds); }
    };

    // The streaks of one kind. Ended ones are dropped once there are many, so that a flood of
    // addresses or IDs holds only what the hashing of its failures allows.
    template <class Of>
    class Streaks {
    public:
        explicit Streaks(int freeFailures) : freeFailures_(freeFailures) {}

        void load(const Of& of, const Streak& streak) { streaks_.insert(of, streak); }
        // Runs `write` with each streak changed since the last time, or none for one that ended,
        // if changes are noted.
        template <class Write>
        void takeChanges(Write write);
        void noteChanges() { notesChanges_ = true; }
        bool hasChanges() const { return !changed_.isEmpty(); }

        Duration wait(const Of& of, TimePoint now); // None when a try may be judged now.
        void begin(const Of& of, TimePoint now);
        void fail(const Of& of, TimePoint now);
        void pass(const Of& of);   // The try ends but not in a failure; the streak goes on.
        void forget(const Of& of); // The try ends well, and so does the streak.
        qsizetype size() const { return streaks_.size(); }

    private:
        bool isOver(const Streak& streak, TimePoint now) const;
        void changed(const Of& of);

        int freeFailures_;
        QHash<Of, Streak> streaks_;
        bool notesChanges_ = false;
        QSet<Of> changed_;
    };

    struct Pair {
        Key learner;
        QHostAddress client;

        bool operator==(const Pair&) const = default;
        friend size_t qHash(const Pair& pair, size_t seed = 0)
        {
            return qHashMulti(seed, pair.learner, pair.client);
        }
    };

    void load();

    Clock clock_;
    Database* database_;
    Streaks<Pair> ofPair_{5};
    Streaks<QHostAddress> ofClient_{10};
    Streaks<Key> ofLearner_{10};
};

} // namespace pelinor::service
