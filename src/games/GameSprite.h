// The base of the five games. A game builds its board and judges picks; the host keeps the time
// and the lives, shows the banners and ends the game.
#pragma once

#include "runtime/core/Singleton.h"
#include "runtime/display/Clip.h"
#include "runtime/net/Xml.h"

namespace pelinor {

struct GameEvents {
    // The board is built; the countdown may start.
    static constexpr Event<> GAME_START{"GAME_START"};
    // The word is solved, or a boss answer is right.
    static constexpr Event<> GAME_COMPLETE{"GAME_COMPLETE"};
    static constexpr Event<> GAME_FAIL{"GAME_FAIL"};
    static constexpr Event<> GAME_TIMEOVER{"GAME_TIMEOVER"};
};

class GameSprite : public Clip, public GameEvents {
public:
    using Clip::Clip;

    void setPosition(double x = 0, double y = 0) { moveTo(x, y); }
    // From now on the game takes no input and reports nothing.
    virtual void gameStop() {}
    // Ends by sending GAME_START.
    virtual void gameStart(const Xml& record) = 0;
};

// The games and some of their parts are reached under this spelling.
template <class T>
class GameSingleton : public Singleton<T> {
public:
    static T& getInstace() { return Singleton<T>::getInstance(); }
};

} // namespace pelinor
