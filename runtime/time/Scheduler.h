// Runs timers, tweens and frame callbacks on the clock, and sleeps when none is due.
// Screens reach it through Object, which gives each job its owner.
#pragma once

#include "runtime/core/Job.h"
#include "runtime/time/Duration.h"

#include <functional>
#include <map>
#include <optional>
#include <vector>

namespace pelinor {

class Clock;
class Node;
class PausableClock;
class Tween;

class Scheduler {
public:
    enum Repeat { Once, Repeating };
    static constexpr int kFramesPerSecond = 60;

    explicit Scheduler(Clock& clock);
    ~Scheduler();

    Time now() const;

    std::shared_ptr<Job> addTimer(Duration delay, Repeat repeat, std::function<void()> callback);
    std::shared_ptr<Job> addFrameCallback(std::function<void()> callback);
    // On `clock` when it is given, and held from the start if that clock is held.
    std::shared_ptr<Tween> addTween(Node* target, double from, double to, Duration length,
                                    std::shared_ptr<const PausableClock> clock = {});

    // Holds the tweens that exist now; later ones run.
    void pauseTweens();
    void resumeTweens();
    // A clock was held or released.
    void followHolds();
    void stopTweensOf(const Node& target);

private:
    struct Callback : Job {
        std::function<void()> run;
        std::optional<Time> period;
    };

    void runDue();
    void runTimers(Time moment);
    void runTweens(Time moment, bool isFrame);
    void planNext();
    void wakeBy(Time moment);
    void wantFrame();

    Clock& clock_;
    std::multimap<Time, std::shared_ptr<Callback>> timers_;
    std::vector<std::shared_ptr<Callback>> frameCallbacks_;
    std::vector<std::shared_ptr<Tween>> tweens_;
    std::optional<Time> nextFrame_;
    std::optional<Time> alarm_;
};

} // namespace pelinor
