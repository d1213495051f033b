// The time of one part of the app, which can be held on its own: while it is held, the tweens and
// animation delays that run on it stand still, those that start meanwhile too, and the time held
// never counts for them. Timers and frame callbacks don't run on it. An object and all that it
// owns run on the clock that it keeps (Object::keepTimeBy).
#pragma once

namespace pelinor {

class PausableClock {
public:
    // Each hold needs its release.
    void hold();
    void release();
    bool isHeld() const { return holds_ > 0; }

private:
    int holds_ = 0;
};

} // namespace pelinor
