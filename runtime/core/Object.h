// The unit of ownership. An object owns other objects and everything it has asked to run later;
// destroy() calls all of that off at once, so a screen may safely end itself in its own handler.
#pragma once

#include "runtime/core/Event.h"
#include "runtime/time/Duration.h"

#include <concepts>
#include <memory>
#include <typeinfo>
#include <vector>

namespace pelinor {

class Node;
class PausableClock;
class Tween;

class Object {
public:
    Object();
    Object(const Object&) = delete;
    Object& operator=(const Object&) = delete;
    virtual ~Object();

    // The memory stays valid until the end of the event-loop turn. Harmless when repeated.
    void destroy();
    bool isDestroyed() const { return !*alive_; }

    template <std::derived_from<Object> T, class... Args>
    T& create(Args&&... args)
    {
        auto object = std::make_unique<T>(std::forward<Args>(args)...);
        T& created = *object;
        adopt(std::move(object));
        return created;
    }

    // The handler takes what the event carries, or nothing. Listening again with the same identity
    // (by default: the same lambda in the source text) replaces the earlier listener.
    template <class... Args, class Handler>
    Handle listen(Object& source, Event<Args...> event, Handler handler,
                  std::string_view identity = typeid(Handler).name())
    {
        return addListener(source, makeListener(event, std::move(handler), identity));
    }

    template <class... Args, class Handler>
    Handle listenOnce(Object& source, Event<Args...> event, Handler handler)
    {
        auto listener = makeListener(event, std::move(handler), typeid(Handler).name());
        listener->once = true;
        return addListener(source, std::move(listener));
    }

    template <class... Args>
    void unlisten(Object& source, Event<Args...> event)
    {
        removeListeners(source, event.name);
    }
    void unlisten(Object& source) { removeListeners(source, {}); }

    template <class... Args>
    void dispatch(Event<Args...> event, const std::type_identity_t<Args>&... args)
    {
        for (const auto& listener : listenersOf(event.name)) {
            if (!listener->isActive())
                continue;
            if (listener->once)
                listener->cancel();
            dynamic_cast<ListenerOf<Args...>&>(*listener).handler(args...);
        }
    }
    bool hasListener(std::string_view event) const;

    // Timers and frame callbacks go on while the tweens are paused.
    Handle after(Duration delay, std::function<void()> callback);
    Handle every(Duration period, std::function<void()> callback);
    Handle eachFrame(std::function<void()> callback);

    // A tween also ends when its target is destroyed.
    Tween& tween(Node& target, Duration length);
    Tween& tween(double from, double to, Duration length);
    // Like after(), but on the animation timeline: pausing the tweens holds it.
    Handle animationDelay(Duration delay, std::function<void()> callback);
    // The tweens and animation delays of this object, and of all that it owns, run on that clock.
    void keepTimeBy(std::shared_ptr<const PausableClock> clock) { clock_ = std::move(clock); }

    Handle own(const std::shared_ptr<Job>& job);
    void cancelJobs();

    static int liveCount();

protected:
    // Runs once the object's own jobs are cancelled and before the objects it owns are destroyed.
    virtual void onDestroy() {}
    // Takes the object out of whatever shows it.
    virtual void detach() {}

    // From now on the object is only detached when its owner goes; destroy() also cancels its jobs.
    void liveForWholeRun() { wholeRun_ = true; }
    void dropListeners();
    void takeOver(Object& object);
    std::vector<Object*> ownedObjects() const;

private:
    template <class T>
    friend class Ref;

    template <class... Args, class Handler>
    static std::shared_ptr<Listener> makeListener(Event<Args...> event, Handler handler,
                                                  std::string_view identity)
    {
        auto listener = std::make_shared<ListenerOf<Args...>>();
        listener->event = event.name;
        listener->identity = identity;
        if constexpr (std::invocable<Handler&, const Args&...>)
            listener->handler = std::move(handler);
        else
            listener->handler = [handler = std::move(handler)](const Args&...) { handler(); };
        return listener;
    }

    Handle addListener(Object& source, std::shared_ptr<Listener> listener);
    void removeListeners(Object& source, std::string_view event);
    std::vector<std::shared_ptr<Listener>> listenersOf(std::string_view event) const;

    std::shared_ptr<const PausableClock> clock() const;
    void adopt(std::unique_ptr<Object> object);
    std::unique_ptr<Object> leaveOwner();
    void loseOwner();

    std::shared_ptr<bool> alive_ = std::make_shared<bool>(true);
    bool wholeRun_ = false;
    Object* owner_ = nullptr;
    std::shared_ptr<const PausableClock> clock_;
    std::vector<std::unique_ptr<Object>> owned_;
    std::vector<std::weak_ptr<Job>> jobs_;
    std::vector<std::shared_ptr<Listener>> listeners_;
};

// A pointer that reads as null once its object is destroyed.
template <class T>
class Ref {
public:
    Ref() = default;
    Ref(T& object) : object_(&object), alive_(static_cast<Object&>(object).alive_) {}

    T* get() const { return alive_ && *alive_ ? object_ : nullptr; }
    T* operator->() const { return get(); }
    T& operator*() const { return *get(); }
    explicit operator bool() const { return get() != nullptr; }

    void destroy() const
    {
        if (T* object = get())
            object->destroy();
    }

private:
    T* object_ = nullptr;
    std::shared_ptr<const bool> alive_;
};

} // namespace pelinor
