/*
 * Makes an endless reel out of three text slots. A press starts a loop that runs each frame: it
 * follows the pointer while held, then lets the speed decay, and at last eases the slots back to y
 * 0 and ends. moveSpinner turns the distance into steps through the characters, with startNum_ as
 * the index of the one in the centre.
 */
#include "games/spinner/SpinnerClip.h"

#include "common/Screen.h"

namespace pelinor {
namespace {

constexpr double kPitch = 120;
constexpr double kDragGain = 1.5;
constexpr double kTopSpeed = 100;
constexpr double kDamping = 0.8;

} // namespace

SpinnerClip::SpinnerClip(const QString& characters, QChar start)
    : Node("SpinnerClip"), boxTxtGroup_(characters), startNum_(characters.indexOf(start))
{
    showCharacters();
    hit_.setHandCursor(true);
    listen(hit_, PRESS, [this] { press(); });
    listen(hit_, RELEASE, [this] { isHeld_ = false; });
    listen(hit_, ROLL_OUT, [this] { isHeld_ = false; });
}

QChar SpinnerClip::characterAt(int offset) const
{
    // Adding the size keeps the index from going negative: among 5 characters, offset -1 from
    // index 0 gives 4.
    return boxTxtGroup_[(startNum_ + offset + boxTxtGroup_.size()) % boxTxtGroup_.size()];
}

void SpinnerClip::showCharacters()
{
    for (int offset = -1; const char* slot : {"above", "centre", "below"})
        slots_.child(slot).child<TextField>("wordText").setText(characterAt(offset++));
}

void SpinnerClip::press()
{
    sound().playEffect(SoundComponent::EFFECT_SPINNER);
    // The settling tween of an earlier turn would pull against the new drag.
    slots_.stopTweens();
    dis_ = 0;
    isHeld_ = true;
    lastPointerY_ = pointer().y();
    turning_.cancel();
    turning_ = eachFrame([this] { onFrame(); });
}

void SpinnerClip::onFrame()
{
    if (isHeld_) {
        const double y = pointer().y();
        dis_ = std::clamp((std::exchange(lastPointerY_, y) - y) * kDragGain, -kTopSpeed, kTopSpeed);
        return moveSpinner();
    }
    // Let go at 100, the reel moves by 80, then 64 and so on, and settles on the 21st frame.
    dis_ *= kDamping;
    if (std::abs(dis_) >= 1)
        return moveSpinner();
    turning_.cancel();
    tween(slots_, 0.2s).y(0).linear();
}

// Past half a pitch the slots jump back by one and each takes its neighbour's character.
void SpinnerClip::moveSpinner()
{
    slots_.setY(slots_.y() - dis_);
    if (std::abs(slots_.y()) <= kPitch / 2)
        return;
    const int step = slots_.y() < 0 ? 1 : -1;
    sound().playEffect(SoundComponent::EFFECT_SPINNER);
    startNum_ = (startNum_ + step + boxTxtGroup_.size()) % boxTxtGroup_.size();
    // From -50 a speed of 20 leads to -70, and the jump to 50 shows the next character just where
    // it stood. One step is enough as long as kTopSpeed doesn't exceed kPitch.
    slots_.setY(slots_.y() + step * kPitch);
    showCharacters();
}

} // namespace pelinor
