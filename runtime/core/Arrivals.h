// Where the results of work done elsewhere (on other threads, or by a server) come back to the app.
// In real time each is handed on as soon as it comes. Under a stepped clock they are held, and
// handed on together in the order in which their work began, so that a run never depends on which
// thread happened to finish first.
#pragma once

#include <QtGlobal>

#include <functional>
#include <map>

namespace pelinor {

class Arrivals {
public:
    using Ticket = quint64;

    explicit Arrivals(bool isHeld) : isHeld_(isHeld) {}

    // Taken on the app's thread as the work begins.
    Ticket ticket() { return next_++; }
    // On the app's thread, as a result comes. Those of one ticket keep their order.
    void deliver(Ticket ticket, std::function<void()> handOn);
    // Hands on, in the order of their tickets, the results held so far; says whether there were
    // any.
    bool release();

private:
    bool isHeld_;
    Ticket next_ = 1;
    std::multimap<Ticket, std::function<void()>> held_;
};

} // namespace pelinor
