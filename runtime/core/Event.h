// A named event, typed by what it carries, and the listeners that wait for one.
#pragma once

#include "runtime/core/Job.h"

#include <functional>
#include <string_view>

namespace pelinor {

class Object;

template <class... Args>
struct Event {
    std::string_view name;
};

struct Listener : Job {
    const Object* owner = nullptr;
    std::string_view event;
    std::string_view identity;
    bool once = false;
};

template <class... Args>
struct ListenerOf : Listener {
    std::function<void(const Args&...)> handler;
};

} // namespace pelinor
