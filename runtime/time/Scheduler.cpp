/*
 * Drives all jobs from the clock's single alarm. Adding a job records it and, if need be, brings
 * the alarm forward. When the alarm goes off, runDue() runs the due timers, then the tweens, then,
 * on a frame, the frame callbacks; planNext() drops the jobs that are over and sets the alarm
 * anew. A cancelled job stays in its list until then, so each loop checks that a job is still
 * active before running it.
 */
#include "runtime/time/Scheduler.h"

#include "runtime/time/Clock.h"
#include "runtime/time/Tween.h"

#include <algorithm>

namespace pelinor {
namespace {

Time frameAfter(Time moment)
{
    using Frames = std::chrono::duration<int64_t, std::ratio<1, Scheduler::kFramesPerSecond>>;
    // Frames lie on a fixed grid from time 0: 20000us is in frame 1, so the next begins at
    // 33333.3us, given as 33334us. Rounded down, 33333us would still count as frame 1 and be
    // returned as its own successor.
    return std::chrono::ceil<Time>(std::chrono::floor<Frames>(moment) + Frames(1));
}

constexpr auto isOver = [](const auto& job) { return !job->isActive(); };

} // namespace

Scheduler::Scheduler(Clock& clock) : clock_(clock)
{
    clock_.onAlarm = [this] { runDue(); };
}

Scheduler::~Scheduler()
{
    clock_.setAlarm(std::nullopt);
}

Time Scheduler::now() const
{
    return clock_.now();
}

std::shared_ptr<Job> Scheduler::addTimer(Duration delay, Repeat repeat,
                                         std::function<void()> callback)
{
    auto timer = std::make_shared<Callback>();
    timer->run = std::move(callback);
    // The period must not be 0, since runTimers() divides by it.
    if (repeat == Repeating)
        timer->period = std::max<Time>(toTime(delay), 1ms);
    const Time due = now() + std::max<Time>(toTime(delay), 0ms);
    timers_.emplace(due, timer);
    wakeBy(due);
    return timer;
}

std::shared_ptr<Job> Scheduler::addFrameCallback(std::function<void()> callback)
{
    auto job = frameCallbacks_.emplace_back(std::make_shared<Callback>());
    job->run = std::move(callback);
    wantFrame();
    return job;
}

std::shared_ptr<Tween> Scheduler::addTween(Node* target, double from, double to, Duration length,
                                           std::shared_ptr<const PausableClock> clock)
{
    // Its delay is still to be given, so look at it again as soon as this turn is over.
    wakeBy(now());
    const auto& tween = tweens_.emplace_back(
        std::make_shared<Tween>(target, from, to, now(), toTime(length), std::move(clock)));
    tween->followHolds(now());
    return tween;
}

void Scheduler::pauseTweens()
{
    for (const auto& tween : tweens_)
        tween->pause(now());
}

void Scheduler::resumeTweens()
{
    for (const auto& tween : tweens_)
        tween->resume(now());
    // planNext() leaves paused tweens out, so the alarm may be unset or too late for those that
    // now go on.
    wakeBy(now());
}

void Scheduler::followHolds()
{
    for (const auto& tween : tweens_)
        tween->followHolds(now());
    wakeBy(now());
}

void Scheduler::stopTweensOf(const Node& target)
{
    for (const auto& tween : tweens_) {
        if (tween->target_ == &target)
            tween->cancel();
    }
}

void Scheduler::runDue()
{
    const Time moment = now();
    const bool isFrame = nextFrame_ && *nextFrame_ <= moment;
    if (isFrame)
        nextFrame_.reset();
    // A callback added from here on waits for the next frame.
    const auto frameCallbacks = isFrame ? frameCallbacks_ : decltype(frameCallbacks_)();

    runTimers(moment);
    runTweens(moment, isFrame);
    for (const auto& callback : frameCallbacks) {
        if (callback->isActive())
            callback->run();
    }
    planNext();
}

void Scheduler::runTimers(Time moment)
{
    const auto end = timers_.upper_bound(moment);
    // Taken out before any of them runs, because a callback may add timers. One added with no
    // delay waits for the next turn, so it cannot keep this loop going.
    const std::vector<std::pair<Time, std::shared_ptr<Callback>>> due(timers_.begin(), end);
    timers_.erase(timers_.begin(), end);
    for (const auto& [time, timer] : due) {
        if (!timer->isActive())
            continue;
        // Due at 100ms with a period of 50ms but run at 230ms, a timer is next due at 100 + 50 *
        // (2 + 1) = 250ms. It is entered again before it runs, so its callback can still cancel
        // it.
        if (const auto period = timer->period) // Ticks missed in a stall are not made up for.
            timers_.emplace(time + *period * ((moment - time) / *period + 1), timer);
        else
            timer->cancel();
        timer->run();
    }
}

void Scheduler::runTweens(Time moment, bool isFrame)
{
    // A copy, since tweens may be added to the list while these run.
    const auto tweens = tweens_;
    for (const auto& tween : tweens) {
        if (!tween->isActive() || tween->isPaused())
            continue;
        const bool isDue = tween->nextMilestone() <= moment;
        if (isDue && !tween->started_) {
            for (const auto& other : tweens_)
                other->yieldTo(*tween);
            tween->start();
        }
        if (tween->started_ && (isDue || isFrame))
            tween->step(moment);
    }
}

void Scheduler::planNext()
{
    std::erase_if(timers_, [](const auto& entry) { return isOver(entry.second); });
    std::erase_if(frameCallbacks_, isOver);
    std::erase_if(tweens_, isOver);

    // Forgotten first, because wakeBy() only ever moves the alarm earlier.
    alarm_.reset();
    clock_.setAlarm(std::nullopt);
    if (!timers_.empty())
        wakeBy(timers_.begin()->first);
    bool isAnimating = !frameCallbacks_.empty();
    for (const auto& tween : tweens_) {
        if (tween->isPaused())
            continue;
        wakeBy(tween->nextMilestone());
        isAnimating |= tween->started_;
    }
    // With nothing animating no frame is planned, and the clock sleeps until the next timer or
    // tween milestone, if there is one.
    if (isAnimating)
        wantFrame();
    else
        nextFrame_.reset();
}

void Scheduler::wakeBy(Time moment)
{
    if (alarm_ && *alarm_ <= moment)
        return;
    alarm_ = moment;
    clock_.setAlarm(moment);
}

void Scheduler::wantFrame()
{
    // A frame already planned is kept, so all who ask share it.
    if (!nextFrame_)
        nextFrame_ = frameAfter(now());
    wakeBy(*nextFrame_);
}

} // namespace pelinor
