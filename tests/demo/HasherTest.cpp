#include "api/Hasher.h"

#include <QEventLoop>
#include <QTimer>

#include <gtest/gtest.h>

namespace pelinor::service {
namespace {

using Rank = Hasher::Rank;

// Hashes sent one after another, while the first is under way on the only thread. Each is named
// by its rank and its number; those turned away are listed apart.
struct Outcome {
    std::vector<std::string> hashed;
    std::vector<std::string> turnedAway;
};

Outcome hashAll(int queued, const std::vector<std::pair<Rank, std::string>>& jobs)
{
    Hasher hasher({.threads = 1, .queuedPerThread = queued});
    Outcome outcome;
    size_t ended = 0;
    QEventLoop loop;
    for (const auto& [rank, name] : jobs) {
        hasher.hash(
            "digest", "salt", rank,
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

} // namespace
} // namespace pelinor::service
