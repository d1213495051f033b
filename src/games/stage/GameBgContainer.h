// The night behind every game, which also plays the "ready, go" intro.
#pragma once

#include "common/Data.h"
#include "games/GameSprite.h"

namespace pelinor {

class GameBgContainer : public Clip, public GameSingleton<GameBgContainer> {
public:
    static constexpr Event<> TWEEN_COMPLETE{"TWEEN_COMPLETE"};

    GameBgContainer() : Clip("GameBgContainer") {}

    void setPosition(double x = 0, double y = 0, Id type = {});
    // The intro lasts 1.1 times `unit`.
    void startReady(Duration unit = 1.5s);

private:
    void onDestroy() override;
};

} // namespace pelinor
