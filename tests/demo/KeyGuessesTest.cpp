/*
 * Checks the waits that KeyGuesses hands out, first on a clock moved by hand, then through the
 * service, where unknown numbers sent to two endpoints add up for one address.
 */
#include "api/KeyGuesses.h"
#include "ServiceFixture.h"

namespace pelinor::service {
namespace {

using namespace std::chrono_literals;

TEST(KeyGuesses, AfterTwentyInAMinuteEachRefusalWaitsTwiceAsLongUpToEightSeconds)
{
    std::chrono::steady_clock::time_point now{1h};
    // Reads `now` by reference, so adding to it below moves the clock.
    KeyGuesses guesses([&now] { return now; });
    const QHostAddress guesser("127.0.0.2");
    const QHostAddress learner("127.0.0.3");

    std::vector<KeyGuesses::Duration> waits;
    for (int each = 0; each < 27; ++each)
        waits.push_back(guesses.guessed(guesser));
    EXPECT_EQ(std::vector(waits.begin(), waits.begin() + 20),
              std::vector<KeyGuesses::Duration>(20, 0ms));
    // Guess 21 waits 250ms, and doubling reaches 8s at guess 26, where guess 27 stays.
    EXPECT_EQ(std::vector(waits.begin() + 20, waits.end()),
              (std::vector<KeyGuesses::Duration>{250ms, 500ms, 1s, 2s, 4s, 8s, 8s}));
    EXPECT_EQ(guesses.guessed(learner), 0ms);

    now += 61s;
    EXPECT_EQ(guesses.guessed(guesser), 0ms);
}

using Guessing = ServiceFixture;

// The refusals still come, and the learner who shares the guesser's address isn't held back.
TEST_F(Guessing, KeepsAnsweringAndNeverHoldsBackAKnownLearner)
{
    // Eleven rounds of two make 22 refusals, two past the twenty that are free.
    for (int each = 0; each < 11; ++each) { // The last two refusals wait.
        const auto unknown = std::to_string(1000 + each);
        EXPECT_EQ(app.call("selectCourse", "pIdx=" + unknown).status, 400);
        EXPECT_EQ(app.call("skipAct", "logCellSubIdx=" + unknown).status, 400);
    }
    EXPECT_EQ(app.call("selectCourse").text("returnStatus"), "PASS");
}

} // namespace
} // namespace pelinor::service
