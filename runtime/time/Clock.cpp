/*
 * Measures time since construction and turns an alarm's moment into a single-shot timer.
 */
#include "runtime/time/Clock.h"

#include <algorithm>

namespace pelinor {

SystemClock::SystemClock()
{
    sinceLaunch_.start();
    alarm_.setSingleShot(true);
    alarm_.setTimerType(Qt::PreciseTimer);
    alarm_.callOnTimeout([this] { onAlarm(); });
}

Time SystemClock::now() const
{
    return std::chrono::duration_cast<Time>(std::chrono::nanoseconds(sinceLaunch_.nsecsElapsed()));
}

void SystemClock::setAlarm(std::optional<Time> moment)
{
    if (!moment) {
        alarm_.stop();
        return;
    }
    const auto wait = std::chrono::ceil<std::chrono::milliseconds>(*moment - now());
    // Rounded up so as not to wake early: 1.2ms left waits 2ms. A past moment fires from the event
    // loop.
    alarm_.start(std::clamp<std::chrono::milliseconds>(wait, 0ms, 24h));
}

} // namespace pelinor
