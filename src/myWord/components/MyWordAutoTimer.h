// The review card's auto-advance countdown, with the button that pauses it.
#pragma once

#include "runtime/core/Singleton.h"
#include "runtime/display/Clip.h"

namespace pelinor {

class MyWordAutoTimer : public Clip, public Singleton<MyWordAutoTimer> {
public:
    // At most once for each start().
    static constexpr Event<> TIMER_COMPLETE{"TIMER_COMPLETE"};

    MyWordAutoTimer();

    void setPosition(double x = 935, double y = 110) { moveTo(x, y); }
    // Empties the progress display.
    void reset();
    void start();
    // Pause, and go on from the tick reached.
    void off();
    void on();

private:
    enum class State { Stopped, Running, Paused };

    void onPlayButton();
    void tick();

    State state_ = State::Stopped;
    int ticksLeft_ = 0;
    Handle ticking_;
};

} // namespace pelinor
