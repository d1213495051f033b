/*
 * Counts nested holds, so that only the first hold and the last release reach the scheduler's
 * tweens.
 */
#include "runtime/time/PausableClock.h"

#include "runtime/Runtime.h"
#include "runtime/time/Scheduler.h"

namespace pelinor {

void PausableClock::hold()
{
    if (holds_++ == 0)
        scheduler().followHolds();
}

void PausableClock::release()
{
    if (holds_ > 0 && --holds_ == 0)
        scheduler().followHolds();
}

} // namespace pelinor
