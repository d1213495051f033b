/*
 * Shows the lives left on three hearts and keeps their number in the shared data too.
 */
#include "games/stage/GameLife.h"

#include "common/Data.h"
#include "runtime/time/Tween.h"

namespace pelinor {

GameLife::GameLife() : Node("GameLife")
{
    liveForWholeRun();
}

void GameLife::setLifeNum(int lives)
{
    data().gameLife = lifeNum_ = lives;
    for (int index = 0; index < 3; ++index) {
        Clip& heart = child("spLife" + QString::number(index));
        heart.stopTweens();
        // With 2 lives, spLife0 and spLife1 go to their first frame and spLife2 to its last.
        tween(heart, 0.3s).frame(index < lives ? 1 : heart.totalFrames());
    }
}

} // namespace pelinor
