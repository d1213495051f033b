// The time of the games. The boss pause dialog and the app's going to the background hold it, so
// that time spent there doesn't count for a game: not for its countdown, not for a step that falls
// due meanwhile, and not for a tween that starts then. The game host keeps this time, and so does
// all that it owns.
#pragma once

#include "runtime/core/Singleton.h"
#include "runtime/time/PausableClock.h"

#include <memory>

namespace pelinor {

class GameClock : public Object, public Singleton<GameClock> {
public:
    const std::shared_ptr<PausableClock>& time() const { return time_; }

private:
    std::shared_ptr<PausableClock> time_ = std::make_shared<PausableClock>();
};

inline PausableClock& gameClock()
{
    return *GameClock::getInstance().time();
}

} // namespace pelinor
