/*
 * Gives each lane its own thread pool, so that waiting jobs cannot hold up the others, and queues
 * callbacks for the app's thread.
 */
#include "runtime/core/Workers.h"

namespace pelinor {

Workers::Workers(Arrivals& arrivals) : arrivals_(arrivals)
{
    pool(Parallel).setMaxThreadCount(3);
    pool(InOrder).setMaxThreadCount(1);
    pool(Blocking).setMaxThreadCount(32);
}

Workers::~Workers()
{
    for (QThreadPool& each : pools_)
        each.waitForDone();
}

void Workers::post(std::function<void()> callback)
{
    QMetaObject::invokeMethod(&appThread_, std::move(callback), Qt::QueuedConnection);
}

} // namespace pelinor
