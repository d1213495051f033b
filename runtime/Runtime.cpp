/*
 * Builds the services, owns them in the one running instance and lets free functions such as
 * workers() reach them through it. Those functions check nothing, so a Runtime must stand and the
 * service asked for must exist. Destroyed objects wait here until a later turn deletes them.
 */
#include "runtime/Runtime.h"

#include "runtime/core/Arrivals.h"
#include "runtime/core/Workers.h"
#include "runtime/display/Stage.h"
#include "runtime/media/Mixer.h"
#include "runtime/net/Http.h"
#include "runtime/time/Scheduler.h"

namespace pelinor {
namespace {

Runtime* running = nullptr;

} // namespace

Runtime::Runtime(Platform platform) : platform_(std::move(platform))
{
    if (std::exchange(running, this))
        qFatal("Only one runtime can exist at a time");
    scheduler_ = std::make_unique<Scheduler>(platform_.clock);
    arrivals_ = std::make_unique<Arrivals>(platform_.holdsArrivals);
    // Workers keeps a reference to the arrivals, so they must be built first and go last.
    workers_ = std::make_unique<Workers>(*arrivals_);
    http_ = std::make_unique<Http>();
    mixer_ = std::make_unique<Mixer>(platform_.useSpeaker);
    stage_ = std::make_unique<Stage>();
    rootOwner_ = std::make_unique<Object>();
}

Runtime::~Runtime()
{
    // The app's objects first, while the services that their jobs use still stand.
    destroyed_.clear();
    rootOwner_.reset();
    stage_.reset();
    mixer_.reset();
    http_.reset();
    workers_.reset();
    arrivals_.reset();
    scheduler_.reset();
    running = nullptr;
}

Runtime& Runtime::current()
{
    return *running;
}

void Runtime::deleteAfterTurn(std::unique_ptr<Object> object)
{
    // The first object queues the clean-up, and those added before it runs share it. The list is
    // emptied before the objects die, so one added by a destructor queues another.
    if (destroyed_.empty())
        workers_->post([this, pending = PendingWork()] { std::exchange(destroyed_, {}); });
    destroyed_.push_back(std::move(object));
}

Arrivals& arrivals()
{
    return *running->arrivals_;
}

Device& device()
{
    return running->platform().device;
}

Http& http()
{
    return *running->http_;
}

Mixer& mixer()
{
    return *running->mixer_;
}

Scheduler& scheduler()
{
    return *running->scheduler_;
}

Stage& stage()
{
    return *running->stage_;
}

Workers& workers()
{
    return *running->workers_;
}

Object& rootOwner()
{
    return *running->rootOwner_;
}

} // namespace pelinor
