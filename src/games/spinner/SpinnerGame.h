// The learner turns the reels of a slot machine until they spell the word, then pushes.
#pragma once

#include "games/GameSprite.h"

namespace pelinor {

class SpinnerGame : public GameSprite, public GameSingleton<SpinnerGame> {
public:
    SpinnerGame() : GameSprite("SpinnerGame") {}

    void gameStart(const Xml& record) override;
    void gameStop() override { judging_.cancel(); }

private:
    Handle judging_;
};

} // namespace pelinor
