/*
 * Every call starts over: stopTweens() drops the tweens of a banner still up, with the destroy()
 * that waits at their end, before the new fade begins.
 */
#include "games/stage/GamePopup.h"

#include "common/Screen.h"

namespace pelinor {

void GamePopup::setPosition(double x, double y, Id kind)
{
    moveTo(x, y);
    const bool isWrong = kind == BAD || kind == TIMEOVER;
    sound().playEffect(isWrong ? SoundComponent::EFFECT_WRONG : SoundComponent::EFFECT_CORRECT);
    stopTweens();
    setAlpha(0);
    gotoFrame(kind);
    tween(*this, 0.2s).alpha(1);
    tween(*this, 0.2s).alpha(0).after(0.5s).onComplete([this] { destroy(); });
}

} // namespace pelinor
