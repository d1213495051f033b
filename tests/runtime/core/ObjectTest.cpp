/*
 * Checks the lifetime rules of the runtime's objects: what still runs after an owner is destroyed,
 * who keeps a node alive, and in which order the results of worker threads arrive. The tests use
 * the shared stage and a root owner, schedule work on them, then move the clock or settle the
 * event loop before looking at what was recorded.
 */
#include "Test.h"

#include "runtime/core/Singleton.h"
#include "runtime/core/Workers.h"
#include "runtime/display/Clip.h"
#include "runtime/net/Http.h"
#include "runtime/time/Tween.h"

#include <future>

namespace pelinor {
namespace {

using Ownership = RigTest;

constexpr Event<int> PING{"PING"};

// A singleton, so that existing() tells at any moment whether the screen is gone.
struct Screen : Node, Singleton<Screen> {};

struct Lasting : Node {
    Lasting() { liveForWholeRun(); }
};

// Each trigger destroys the screen from inside a different kind of job: a listener, a timer, a
// tween and a frame callback. Jobs of each kind on the screen and on its child must then stay
// silent.
TEST_F(Ownership, NothingRunsAfterAnObjectDestroysItselfFromAnyOfItsJobs)
{
    using Trigger = std::function<void(Screen&, std::function<void()>)>;
    const std::vector<Trigger> triggers{
        [](Screen& screen, auto end) { screen.listen(stage(), PING, end); },
        [](Screen& screen, auto end) { screen.after(0s, end); },
        [](Screen& screen, auto end) { screen.tween(screen, 1s).x(5).onUpdate(end); },
        [](Screen& screen, auto end) { screen.eachFrame(end); },
    };
    for (const Trigger& trigger : triggers) {
        // Taken before the screen exists, so an equal count at the end means that neither it nor a
        // child was left behind.
        const int objectsBefore = Object::liveCount();
        int lateRuns = 0;
        Screen& screen = Screen::getInstance();
        stage().addChild(screen);
        Node& child = screen.add<Node>();
        // Adds 1 only when the screen is already gone. A job that runs earlier, such as the PING
        // listeners while a timer is still to destroy the screen, adds 0.
        const auto late = [&lateRuns] { lateRuns += !Screen::existing(); };
        const auto schedule = [&](Object& owner) {
            owner.listen(stage(), PING, late);
            owner.after(0s, late);
            owner.every(10ms, late);
            owner.eachFrame(late);
            owner.tween(0, 1, 1s).onUpdate(late).onComplete(late);
            http().get(owner, service.url() + "/api/any", [late](auto) { late(); });
        };
        trigger(screen, [&] {
            screen.destroy();
            screen.destroy();
            schedule(screen); // Carrying on is allowed, and has no effect.
            schedule(screen.add<Node>());
        });
        // Registered after the trigger, so these jobs are still waiting when the trigger's job
        // ends the screen.
        schedule(screen);
        schedule(child);

        stage().dispatch(PING, 1);
        // Two seconds go past the end of the one-second tweens and many turns of the 10 ms timer.
        advance(2s);
        EXPECT_EQ(Screen::existing(), nullptr);
        EXPECT_EQ(lateRuns, 0);
        EXPECT_EQ(Object::liveCount(), objectsBefore);
        EXPECT_FALSE(clock.alarm) << "Nothing is scheduled, so nothing may tick";
    }
}

TEST_F(Ownership, ADestroyedObjectIsStillHeardInThatTurnAndAListenerIsAddedOnce)
{
    Object& source = rootOwner().create<Object>();
    std::vector<int> heard;
    // Both passes make a listener from the same lambda expression, and the second adds nothing:
    // the 1 is heard once.
    for (int times = 0; times < 2; ++times)
        rootOwner().listen(source, PING, [&heard](int value) { heard.push_back(value); });
    rootOwner().listenOnce(source, PING, [&heard](int value) { heard.push_back(-value); });
    source.dispatch(PING, 1);
    source.destroy();
    source.dispatch(PING, 2);
    // 1 and -1 come from the first dispatch, which uses up the listenOnce. The 2 was sent after
    // destroy() but in the same turn, so it is still heard.
    EXPECT_EQ(heard, (std::vector{1, -1, 2}));
}

TEST_F(Ownership, ANodeGoesWithItsLastParentUnlessItLivesForTheWholeRun)
{
    Node& first = stage().add<Node>();
    Node& second = stage().add<Node>();
    // These references do not keep their nodes alive; they turn false once the node is gone, which
    // the checks below read.
    const Ref<Node> moved = first.add<Node>();
    const Ref<Node> lasting = first.add<Lasting>();
    // The node now has a parent that outlives the first one, so destroying the first must not take
    // it along.
    second.addChild(*moved);

    first.destroy();
    settle();
    ASSERT_TRUE(moved && lasting);
    // Alive, but no longer shown: living for the whole run does not keep a node on the stage.
    EXPECT_FALSE(lasting->isOnStage());
    second.destroy();
    EXPECT_FALSE(moved);
}

// So that a seed of the random learner replays one run, whichever thread happens to finish first.
TEST_F(Ownership, WorkDoneOnOtherThreadsComesBackInTheOrderItBegan)
{
    std::promise<void> secondHasRun;
    std::vector<char> heard;
    // The first job cannot finish before the second has run, so the finishing order is b, a, while
    // the results must be heard as a, b. The jobs have to run in parallel; on a single thread the
    // first would wait forever. share() makes the future copyable, and so the lambda that holds
    // it.
    workers().run(
        rootOwner(), Workers::Parallel,
        [ran = secondHasRun.get_future().share()] {
            ran.wait();
            return 'a';
        },
        [&heard](char name) { heard.push_back(name); });
    workers().run(
        rootOwner(), Workers::Parallel,
        [&secondHasRun] {
            secondHasRun.set_value();
            return 'b';
        },
        [&heard](char name) { heard.push_back(name); });
    settle();
    EXPECT_EQ(heard, (std::vector{'a', 'b'}));
}

} // namespace
} // namespace pelinor
