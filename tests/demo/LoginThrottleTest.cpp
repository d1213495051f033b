#include "api/LoginThrottle.h"

#include <QSet>

#include <gtest/gtest.h>

namespace pelinor::service {
namespace {

using namespace std::chrono_literals;

const QHostAddress kHome("127.0.0.1");
const QHostAddress kGuesser("127.0.0.2");

QHostAddress nthAddress(int nth)
{
    return QHostAddress(quint32(0x0a000000 + nth)); // 10.0.0.0 and on.
}

class Throttle : public testing::Test {
protected:
    // A try that is judged and fails; false if it was not let through.
    bool failedTry(Key learner = kLearner, const QHostAddress& client = kGuesser)
    {
        auto admitted = admit(learner, client);
        if (admitted)
            admitted->fail();
        return admitted.has_value();
    }

    // Remembers the address, as the service does.
    bool logsIn(const QHostAddress& client)
    {
        auto admitted = admit(kLearner, client);
        if (admitted) {
            admitted->succeed();
            known.insert(client);
        }
        return admitted.has_value();
    }

    std::optional<LoginThrottle::Try> admit(Key learner, const QHostAddress& client)
    {
        return throttle.admit(learner, client, learner == kLearner && known.contains(client))
            .admitted;
    }

    static constexpr Key kLearner{7};
    QSet<QHostAddress> known; // Of the learner.
    std::chrono::steady_clock::time_point now;
    LoginThrottle throttle{[this] { return now; }};
};

TEST_F(Throttle, FailuresAMinuteApartAreForgiven)
{
    for (int each = 0; each < 4; ++each)
        EXPECT_TRUE(failedTry());
    now += 61s;
    for (int each = 0; each < 5; ++each)
        EXPECT_TRUE(failedTry());
    EXPECT_FALSE(failedTry());
    now += 400ms;
    EXPECT_EQ(throttle.admit(kLearner, kGuesser, false).wait, 600ms); // What is left of it.
}

// Someone who tries once a minute for an hour is let through at least every six minutes, and the
// learner is let in five minutes after the last failure.
TEST_F(Throttle, NoStreakLocksTheLearnerOutForGood)
{
    int judged = 0;
    for (int minute = 1; minute <= 60; ++minute) {
        now += 1min;
        judged += failedTry(kLearner, kHome) && minute > 30;
    }
    EXPECT_GE(judged, 5);
    EXPECT_LT(judged, 30); // Still slowed down.
    now += 5min;
    EXPECT_TRUE(logsIn(kHome));
    for (int each = 0; each < 5; ++each)
        EXPECT_TRUE(failedTry(kLearner, kHome)); // A success ends the streak.
}

// A guesser who tries whenever a wait ends, for half an hour, from one address or from a new one
// each time, never keeps out the learner at an address it has logged in from.
TEST_F(Throttle, GuessesFromElsewhereNeverKeepTheLearnerOut)
{
    ASSERT_TRUE(logsIn(kHome));
    for (const bool spread : {false, true}) {
        int judged = 0;
        for (int second = 0; second < 1800; ++second, now += 1s) {
            judged += failedTry(kLearner, spread ? nthAddress(second) : kGuesser);
            EXPECT_TRUE(logsIn(kHome));
        }
        EXPECT_LT(judged, 30);
        now += 10min;
    }
    for (int each = 0; each < 5; ++each)
        EXPECT_TRUE(failedTry(kLearner, kHome)); // The learner's own typos count on their own.
    EXPECT_FALSE(logsIn(kHome));
    EXPECT_TRUE(logsIn(nthAddress(5000))); // Nor do they hold up another address yet.
}

// Ten of each kind are judged at once; the tries of a long streak, one at a time. Tries that go
// unended count neither way.
TEST_F(Throttle, TriesUnderWayCountBeforeTheyFail)
{
    const struct {
        std::function<std::pair<Key, QHostAddress>(int)> tryOf;
        int judgedAtOnce;
    } cases[] = {
        {[](int) { return std::pair(kLearner, kGuesser); }, 5},
        {[](int nth) { return std::pair(kLearner, nthAddress(nth)); }, 10},
        {[](int nth) { return std::pair(Key{nth}, kGuesser); }, 10},
    };
    for (const auto& [tryOf, judgedAtOnce] : cases) {
        LoginThrottle fresh{[this] { return now; }};
        for (int round = 0; round < 3; ++round) {
            std::vector<LoginThrottle::Try> underWay;
            for (int nth = 0; nth < 20; ++nth) {
                auto admission = fresh.admit(tryOf(nth).first, tryOf(nth).second, false);
                if (admission.admitted)
                    underWay.push_back(std::move(*admission.admitted));
                else
                    EXPECT_EQ(admission.wait, 1s); // About the time that a hash takes.
            }
            EXPECT_EQ(std::ssize(underWay), judgedAtOnce);
        }
        EXPECT_EQ(fresh.remembered(), 0);
    }
}

// A guesser tries every second for ten minutes; in the last five, a thousand failures a second
// come from as many addresses against as many IDs. The tables stay small, and the guesser is let
// through no more often than without the flood.
TEST_F(Throttle, AFloodOfAddressesAndIdsHoldsLittleAndEndsNoStreak)
{
    qsizetype most = 0;
    const auto guessesJudged = [&](bool flooded) {
        LoginThrottle throttle{[this] { return now; }};
        int judged = 0;
        for (int second = 0; second < 600; ++second, now += 1s) {
            for (int nth = second * 1000; flooded && second >= 300 && nth < second * 1000 + 1000;
                 ++nth) {
                if (auto admitted = throttle.admit(Key{nth}, nthAddress(nth), false).admitted)
                    admitted->fail();
                else
                    ADD_FAILURE();
            }
            most = std::max(most, throttle.remembered());
            if (auto admitted = throttle.admit(kLearner, kGuesser, false).admitted) {
                admitted->fail();
                ++judged;
            }
        }
        return judged;
    };
    EXPECT_EQ(guessesJudged(true), guessesJudged(false));
    EXPECT_LT(most, 40'000);
}

} // namespace
} // namespace pelinor::service
