/*
 * Moves simulated time forward in exact steps and checks what tweens, delays, timers and frame
 * callbacks have done by then. Tweens and delays can be stopped for everything through the
 * scheduler or for one node through its clock, and the cases keep the two apart.
 */
#include "Test.h"

#include "runtime/time/PausableClock.h"
#include "runtime/time/Scheduler.h"
#include "runtime/time/Tween.h"

namespace pelinor {
namespace {

class Timeline : public RigTest {
protected:
    Node& node = stage().add<Node>();
};

TEST_F(Timeline, ATweenEasesOutByDefaultAndChainedTweensEndOnTime)
{
    // The default curve is 1 - (1 - t)², so halfway through the second x is 75, not 50. The
    // chained tween starts inside the first one's completion and runs 0.105s each way, which puts
    // its end at 1000 + 210 = 1210ms although the clock is then advanced to 1.5s in one step.
    Duration ended{};
    node.tween(node, 1s).x(100).onComplete(
        [&] { node.tween(node, 0.105s).y(10).thereAndBack().onComplete([&] { ended = now(); }); });
    advance(0.5s);
    EXPECT_NEAR(node.x(), 75, 0.01);
    advance(1s);
    EXPECT_EQ(node.position(), QPointF(100, 0));
    EXPECT_EQ(ended, 1210ms);
}

TEST_F(Timeline, ADelayedTweenReadsItsStartLateAndTakesOverOnlySharedProperties)
{
    bool replacedCompleted = false;
    node.tween(node, 2s).x(200).y(200).linear();
    node.tween(node, 2s).alpha(0).onComplete([&] { replacedCompleted = true; });
    // By the time the delay is over x has reached 100, and the way back starts there: 50 at 1.5s.
    // y is not named here, so its older tween runs on to 200, while alpha is taken over and the
    // older alpha tween never completes.
    node.tween(node, 1s).x(0).alpha(1).linear().after(1s);
    advance(1.5s);
    EXPECT_NEAR(node.x(), 50, 0.01);
    advance(1s);
    EXPECT_EQ(node.position(), QPointF(0, 200));
    EXPECT_FALSE(replacedCompleted);
}

TEST_F(Timeline, PausingHoldsTheTweensThatExistButNoTimerAndNoLaterTween)
{
    int fired = 0;
    int delayed = 0;
    node.tween(node, 1s).x(100).linear();
    node.animationDelay(1s, [&] { ++delayed; });
    node.after(1s, [&] { ++fired; });
    advance(0.5s);
    scheduler().pauseTweens();
    // Created after the pause, so it runs to its end while x stays at 50.
    node.tween(node, 1s).y(30);
    advance(5s);
    EXPECT_EQ(node.position(), QPointF(50, 30));
    EXPECT_EQ(std::pair(fired, delayed), std::pair(1, 0));

    scheduler().resumeTweens();
    advance(0.5s);
    EXPECT_EQ(node.x(), 100);
    EXPECT_EQ(delayed, 1);
}

TEST_F(Timeline, AHeldClockHoldsWhatRunsOnItAlsoWhatStartsMeanwhile)
{
    const auto clock = std::make_shared<PausableClock>();
    node.keepTimeBy(clock);
    Node& part = node.add<Node>();
    Node& elsewhere = stage().add<Node>();
    int delayed = 0;
    node.tween(node, 1s).x(100).linear();
    advance(0.5s);
    clock->hold();
    part.animationDelay(0.2s, [&] { ++delayed; });
    elsewhere.tween(elsewhere, 1s).x(100);
    // Resuming all tweens must not release a clock that is held on its own account.
    scheduler().pauseTweens();
    scheduler().resumeTweens();
    advance(5s);
    EXPECT_EQ(std::tuple(node.x(), delayed, elsewhere.x()), std::tuple(50, 0, 100));

    clock->release();
    advance(0.5s);
    EXPECT_EQ(std::pair(node.x(), delayed), std::pair(100., 1));
}

TEST_F(Timeline, FrameCallbacksRunSixtyTimesASecond)
{
    int frames = 0;
    node.eachFrame([&] { ++frames; });
    // The 7ms timer wakes the scheduler between frames; those extra wake-ups must not count as
    // frames.
    node.every(7ms, [] {});
    advance(3s);
    EXPECT_EQ(frames, 180);
}

} // namespace
} // namespace pelinor
