/*
 * Keeps a tree of owners in which destroying an object ends its jobs and then its children, while
 * its memory is left to the runtime for a later turn. Listeners, timers and tweens all pass
 * through own(), which keeps only weak pointers; a listener itself is held by its source.
 * Cancelled entries stay in both lists until a later addition sweeps them out.
 */
#include "runtime/core/Object.h"

#include "runtime/Runtime.h"
#include "runtime/display/Node.h"
#include "runtime/time/Scheduler.h"
#include "runtime/time/Tween.h"

#include <algorithm>

namespace pelinor {
namespace {

int liveObjects = 0;

} // namespace

Object::Object()
{
    ++liveObjects;
}

Object::~Object()
{
    *alive_ = false;
    cancelJobs();
    --liveObjects;
}

int Object::liveCount()
{
    return liveObjects;
}

// An object that lives for the whole run stays alive here: it loses its jobs and moves to the root
// owner. Any other is marked dead first, so a repeated call from onDestroy() or detach() returns
// at once.
void Object::destroy()
{
    if (wholeRun_) {
        cancelJobs();
        return loseOwner();
    }
    if (!std::exchange(*alive_, false))
        return;
    Runtime::current().deleteAfterTurn(leaveOwner());
    cancelJobs();
    onDestroy();
    detach();
    // Each child takes itself out of the list as it goes, which is what ends the loop; the newest
    // goes first.
    while (!owned_.empty())
        owned_.back()->loseOwner();
}

void Object::adopt(std::unique_ptr<Object> object)
{
    Object& adopted = *owned_.emplace_back(std::move(object));
    adopted.owner_ = this;
    // An object that destroyed itself in its constructor had no owner to leave then, so its
    // deletion is queued only now.
    if (adopted.isDestroyed())
        Runtime::current().deleteAfterTurn(adopted.leaveOwner());
    else if (isDestroyed())
        adopted.loseOwner();
}

void Object::takeOver(Object& object)
{
    // Without an owner there is no pointer to hand over, and adopt() would dereference null.
    if (object.owner_ && object.owner_ != this)
        adopt(object.leaveOwner());
}

std::unique_ptr<Object> Object::leaveOwner()
{
    if (!owner_)
        return nullptr;
    auto& siblings = std::exchange(owner_, nullptr)->owned_;
    // The search starts at the back because destroy() removes the newest child first.
    const auto place = std::find_if(siblings.rbegin(), siblings.rend(),
                                    [this](const auto& sibling) { return sibling.get() == this; });
    std::unique_ptr<Object> self = std::move(*place);
    siblings.erase(std::next(place).base());
    return self;
}

void Object::loseOwner()
{
    if (wholeRun_) {
        detach();
        rootOwner().takeOver(*this);
    } else {
        destroy();
    }
}

std::vector<Object*> Object::ownedObjects() const
{
    std::vector<Object*> objects;
    for (const auto& object : owned_)
        objects.push_back(object.get());
    return objects;
}

Handle Object::own(const std::shared_ptr<Job>& job)
{
    if (isDestroyed()) {
        job->cancel();
        return {};
    }
    // Ended jobs are swept out only when the list is full, which spares a scan on each call. With
    // 4 entries in a capacity of 4, 3 of them ended, the new job becomes the second entry and
    // nothing is reallocated.
    if (jobs_.size() == jobs_.capacity())
        std::erase_if(jobs_, [](const auto& each) { return !Handle(each).isActive(); });
    jobs_.push_back(job);
    return Handle(job);
}

void Object::cancelJobs()
{
    for (const auto& job : std::exchange(jobs_, {}))
        Handle(job).cancel();
}

Handle Object::addListener(Object& source, std::shared_ptr<Listener> listener)
{
    listener->owner = this;
    for (const auto& earlier : source.listeners_) {
        if (earlier->owner == this && earlier->event == listener->event &&
            earlier->identity == listener->identity)
            earlier->cancel();
    }
    std::erase_if(source.listeners_, [](const auto& each) { return !each->isActive(); });
    return own(source.listeners_.emplace_back(std::move(listener)));
}

void Object::removeListeners(Object& source, std::string_view event)
{
    for (const auto& listener : source.listeners_) {
        if (listener->owner == this && (event.empty() || listener->event == event))
            listener->cancel();
    }
}

void Object::dropListeners()
{
    for (const auto& listener : listeners_)
        listener->cancel();
}

std::vector<std::shared_ptr<Listener>> Object::listenersOf(std::string_view event) const
{
    // A copy, so that handlers can add listeners while dispatch() walks it. Cancelled ones are
    // included, and dispatch() skips them.
    std::vector<std::shared_ptr<Listener>> found;
    std::ranges::copy_if(listeners_, std::back_inserter(found),
                         [event](const auto& listener) { return listener->event == event; });
    return found;
}

bool Object::hasListener(std::string_view event) const
{
    return std::ranges::any_of(listeners_, [event](const auto& listener) {
        return listener->isActive() && listener->event == event;
    });
}

Handle Object::after(Duration delay, std::function<void()> callback)
{
    return own(scheduler().addTimer(delay, Scheduler::Once, std::move(callback)));
}

Handle Object::every(Duration period, std::function<void()> callback)
{
    return own(scheduler().addTimer(period, Scheduler::Repeating, std::move(callback)));
}

Handle Object::eachFrame(std::function<void()> callback)
{
    return own(scheduler().addFrameCallback(std::move(callback)));
}

std::shared_ptr<const PausableClock> Object::clock() const
{
    // The nearest clock up the chain of owners wins; null means that none was set.
    for (const Object* object = this; object; object = object->owner_) {
        if (object->clock_)
            return object->clock_;
    }
    return nullptr;
}

Tween& Object::tween(Node& target, Duration length)
{
    const auto tween = scheduler().addTween(&target, 0, 1, length, clock());
    own(tween);
    target.own(tween);
    return *tween;
}

Tween& Object::tween(double from, double to, Duration length)
{
    const auto tween = scheduler().addTween(nullptr, from, to, length, clock());
    own(tween);
    return *tween;
}

Handle Object::animationDelay(Duration delay, std::function<void()> callback)
{
    // The tween has no length of its own, so it completes as soon as the delay has passed.
    return tween(0, 1, 0s).after(delay).onComplete(std::move(callback));
}

} // namespace pelinor
