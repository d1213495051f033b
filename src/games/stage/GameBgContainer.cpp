/*
 * Picks the background's frame by the type of game, and plays the intro as two tweens in a row
 * that end in TWEEN_COMPLETE.
 */
#include "games/stage/GameBgContainer.h"

#include "common/Screen.h"
#include "games/GameContainer.h"

namespace pelinor {

void GameBgContainer::setPosition(double x, double y, Id type)
{
    moveTo(x, y);
    gotoFrame(type == GameContainer::BOSS_GAME ? 2 : 1);
}

void GameBgContainer::startReady(Duration unit)
{
    sound().playEffect(SoundComponent::EFFECT_READY);
    // With the default unit this is 0.15s of waiting and 0.9s of "ready", followed by 0.6s of
    // "go".
    tween(child("mcReady"), 0.6 * unit)
        .lastFrame()
        .linear()
        .after(0.1 * unit)
        .onComplete([this, unit] {
            sound().playEffect(SoundComponent::EFFECT_GO);
            tween(child("mcGo"), 0.4 * unit).lastFrame().linear().onComplete([this] {
                dispatch(TWEEN_COMPLETE);
            });
        });
}

void GameBgContainer::onDestroy()
{
    sound().stopEffect();
}

} // namespace pelinor
