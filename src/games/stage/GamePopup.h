// The banner that flashes up for each result, with its sound, and then removes itself.
#pragma once

#include "common/Data.h"
#include "games/GameSprite.h"

namespace pelinor {

class GamePopup : public Clip, public Singleton<GamePopup> {
public:
    static constexpr Id GREAT{"GREAT"};
    static constexpr Id GOOD{"GOOD"};
    static constexpr Id OK{"OK"};
    static constexpr Id BAD{"BAD"};
    static constexpr Id TIMEOVER{"TIMEOVER"};

    GamePopup() : Clip("GamePopup") {}

    // A banner that is still up starts afresh with the new kind.
    void setPosition(double x, double y, Id kind);
};

} // namespace pelinor
