// The strip above every game, with the countdown. The episode's summary has one of its own.
#pragma once

#include "games/GameSprite.h"

namespace pelinor {

class GameTopContainer : public Clip, public GameSingleton<GameTopContainer> {
public:
    explicit GameTopContainer(Art art = "GameTopContainer");

    void setPosition(double x = 0, double y = 0);
    void bossCount(int index, int total);
    void changeSummary();

private:
    void goBack();
};

} // namespace pelinor
