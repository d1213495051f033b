#include "runtime/core/Arrivals.h"

namespace pelinor {

void Arrivals::deliver(Ticket ticket, std::function<void()> handOn)
{
    if (isHeld_)
        held_.emplace(ticket, std::move(handOn));
    else
        handOn();
}

// What the hand-overs set off is held for the next release.
bool Arrivals::release()
{
    if (held_.empty())
        return false;
    for (auto& [ticket, handOn] : std::exchange(held_, {}))
        handOn();
    return true;
}

} // namespace pelinor
