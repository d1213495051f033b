#include "api/Hasher.h"

#include <QEventLoop>
#include <QTimer>

#include <gtest/gtest.h>

namespace pelinor::service {
namespace {

using Rank = Hasher::Rank;

// Hashes sent one after another, while the first is under way on the only thread. Each is named
// by its rank or owner and its number; those turned away are listed apart.
struct Outcome {
    std::vector<std::string> hashed;
    std::vector<std::string> turnedAway;
};

struct Job {
    Rank rank;
    std::string name;
    std::string whose; // None: its own.
};

Outcome hashAll(int queued, const std::vector<Job>& jobs)
{
    Hasher hasher({.threads = 1, .queuedPerThread = queued});
    Outcome outcome;
    size_t ended = 0;
    QEventLoop loop;
    for (const auto& [rank, name, whose] : jobs) {
        hasher.hash(
            "digest", "salt", rank, QString::fromStdString(whose.empty() ? name : whose),
            [&, name](const QByteArray& hash) {
                EXPECT_EQ(hash.size(), 32);
                outcome.hashed.push_back(name);
                if (++ended == jobs.size())
                    loop.quit();
            },
            [&, name](Hasher::Duration wait) {
                EXPECT_GT(wait, Hasher::Duration::zero());
                outcome.turnedAway.push_back(name);
                if (++ended == jobs.size())
                    loop.quit();
            });
    }
    if (ended < jobs.size())
        loop.exec();
    return outcome;
}

TEST(Hashes, GoByRankAndThenInTurn)
{
    const Outcome outcome = hashAll(8, {{Rank::SignUp, "first"},
                                        {Rank::SignUp, "sign-up 1"},
                                        {Rank::Login, "login 1"},
                                        {Rank::KnownLogin, "known 1"},
                                        {Rank::SignUp, "sign-up 2"},
                                        {Rank::Login, "login 2"},
                                        {Rank::KnownLogin, "known 2"}});
    EXPECT_EQ(outcome.hashed, (std::vector<std::string>{"first", "known 1", "known 2", "login 1",
                                                        "login 2", "sign-up 1", "sign-up 2"}));
    EXPECT_TRUE(outcome.turnedAway.empty());
}

// Past the queue's room, the latest of the lowest rank below the newcomer makes way for it, and a
// newcomer that outranks none waiting is turned away.
TEST(Hashes, PastTheRoomTheLowestMakeWay)
{
    const Outcome outcome = hashAll(2, {{Rank::Login, "first"},
                                        {Rank::SignUp, "sign-up"},
                                        {Rank::Login, "login 1"},
                                        {Rank::Login, "login 2"},
                                        {Rank::KnownLogin, "known"},
                                        {Rank::Login, "login 3"},
                                        {Rank::SignUp, "sign-up 2"}});
    EXPECT_EQ(outcome.hashed, (std::vector<std::string>{"first", "known", "login 1"}));
    EXPECT_EQ(outcome.turnedAway,
              (std::vector<std::string>{"sign-up", "login 2", "login 3", "sign-up 2"}));
}

// Within a rank, the owner whose last hash began longest ago goes first, and a newer hash for an
// owner takes the place of the one waiting. Past the room, the hash that would go last makes way
// for one that goes before it.
TEST(Hashes, WithinARankTakeTurnsByOwner)
{
    const std::vector<Job> turns{{Rank::KnownLogin, "a 1", "a"},
                                 {Rank::KnownLogin, "a 2", "a"},
                                 {Rank::KnownLogin, "b 1", "b"},
                                 {Rank::KnownLogin, "c 1", "c"},
                                 {Rank::KnownLogin, "b 2", "b"}};
    Outcome outcome = hashAll(8, turns);
    EXPECT_EQ(outcome.hashed, (std::vector<std::string>{"a 1", "b 2", "c 1", "a 2"}));
    EXPECT_EQ(outcome.turnedAway, std::vector<std::string>{"b 1"});

    outcome = hashAll(2, {turns[0], turns[1], turns[2], turns[3]});
    EXPECT_EQ(outcome.hashed, (std::vector<std::string>{"a 1", "b 1", "c 1"}));
    EXPECT_EQ(outcome.turnedAway, std::vector<std::string>{"a 2"});
}

} // namespace
} // namespace pelinor::service
