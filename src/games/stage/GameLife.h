// The three hearts of a word game. It keeps `gameLife` of Data up to date.
#pragma once

#include "games/GameSprite.h"

namespace pelinor {

class GameLife : public Node, public GameSingleton<GameLife> {
public:
    GameLife();

    void setPosition(double x = 850, double y = 580) { moveTo(x, y); }
    int lifeNum() const { return lifeNum_; }
    void setLifeNum(int lives);

private:
    int lifeNum_ = 3;
};

} // namespace pelinor
