/*
 * Connects pointer events to handler slots. The chained methods fill slots and then call
 * addEvent(), whose listeners look up the slot at each event; release and roll-out share one, so
 * leaving the button undoes the pressed look too.
 */
#include "common/components/KovBtn.h"

#include "common/components/SoundComponent.h"
#include "runtime/time/Tween.h"

namespace pelinor {

KovBtn::KovBtn(Art art) : Clip(std::move(art))
{
    setHandCursor(true);
}

void KovBtn::addEvent()
{
    const auto wire = [this](Event<PointerEvent> event, const Handler& slot) {
        // The slot is captured by reference, so a handler assigned later takes effect, and an
        // empty one is skipped.
        return listen(*this, event, [&slot] {
            // A copy, because a handler may empty its own slot.
            if (const Handler handler = slot)
                handler();
        });
    };
    wiring_ = {wire(PRESS, overHandler), wire(RELEASE, outHandler), wire(ROLL_OUT, outHandler),
               wire(CLICK, clickHandler)};
}

void KovBtn::removeEvent()
{
    for (const Handle& listener : wiring_)
        listener.cancel();
    overHandler = outHandler = clickHandler = nullptr;
}

KovBtn& KovBtn::onClick(Handler handler)
{
    clickHandler = std::move(handler);
    addEvent();
    return *this;
}

KovBtn& KovBtn::onClickWithSound(Handler handler)
{
    return onClick([handler = std::move(handler)] {
        playButtonSound();
        handler();
    });
}

KovBtn& KovBtn::withPressFrame(Clip& face)
{
    // `face` is held by reference and must outlive these handlers.
    overHandler = [&face] { face.gotoFrame(2); };
    outHandler = [&face] { face.gotoFrame(1); };
    addEvent();
    return *this;
}

KovBtn& KovBtn::withPressTween()
{
    overHandler = [this] { tween(*this, 0.2s).lastFrame(); };
    outHandler = [this] { tween(*this, 0.2s).frame(1); };
    // Listens apart from the slots, which leaves clickHandler free for onClick().
    listen(*this, CLICK, [this] { rewind(); });
    addEvent();
    return *this;
}

} // namespace pelinor
