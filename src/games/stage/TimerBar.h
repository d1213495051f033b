// The countdown: a bar that shrinks, and a clock that pulses red ever faster.
#pragma once

#include "games/GameSprite.h"

namespace pelinor {

class TimerBar : public Node, public GameEvents, public Singleton<TimerBar> {
public:
    TimerBar() : Node("TimerBar") {}

    void setPosition(double x = 386, double y = 42) { moveTo(x, y); }
    void setTime(Duration time) { time_ = time; }
    // From full. Sends GAME_TIMEOVER when it has run out.
    void start();
    void stop();

private:
    void pulse(size_t phase);

    Node& mask_ = child<Node>("maskClip");
    Node& red_ = child<Node>("spColckRed");
    Duration time_ = 10s;
};

} // namespace pelinor
