/*
 * Moves the strip with one job per frame: press() and turnWheel() start it, step() turns pointer
 * travel or a fading speed into movement, and settle() ends it. Positions run from the window's
 * top down to bottom(), which depends on the content height, so setContentHeight() has to come
 * before any drag.
 */
#include "common/components/DragScroller.h"

#include "common/components/ScrollBar.h"
#include "runtime/display/Stage.h"
#include "runtime/time/Tween.h"

namespace pelinor {
namespace {

constexpr double kDragGain = 1.5;
constexpr double kCoastDamping = 0.8;
constexpr double kDampingBeyondEnd = 0.4;
constexpr Duration kSpringBack = 0.3s;
// A notch of 15 degrees throws the strip about 100 points; a fast spin no more than 400.
constexpr int kWheelPerSpeed = 4;
constexpr int kFastestWheel = 90;

} // namespace

DragScroller::DragScroller(Node& strip, ScrollIndicator& indicator, Window window)
    : strip_(strip), indicator_(indicator), window_(window)
{
    strip_.setY(window_.top);
    listen(strip_, Node::PRESS, [this] { press(); });
    listen(strip_, Node::WHEEL, [this](int turn) { turnWheel(turn); });
    listen(stage(), Node::RELEASE, [this] { release(); });
    // Only the hold is dropped; the frame job runs on and lets the strip coast.
    listen(stage(), Stage::POINTER_LEAVE, [this] { isHeld_ = false; });
}

void DragScroller::setContentHeight(double height)
{
    contentHeight_ = height;
    showPosition();
}

double DragScroller::bottom() const
{
    // With top 100, height 500 and content 800 this is -200. Content shorter than the window gives
    // the top itself.
    return window_.top + std::min(0., window_.height - contentHeight_);
}

void DragScroller::jumpTo(double y)
{
    strip_.stopTweens();
    strip_.setY(y);
    showPosition();
}

void DragScroller::glideTo(double y, Duration length, Duration delay)
{
    tween(strip_, length).y(y).after(delay).onUpdate([this] { showPosition(); });
}

void DragScroller::press()
{
    // Reset even if the strip can't be dragged, so that dragged() and displacement() speak of this
    // press.
    dragged_ = 0;
    pressedAt_ = int(strip_.y());
    if (!canDrag())
        return;
    strip_.stopTweens();
    speed_ = 0;
    isHeld_ = true;
    lastPointerY_ = int(stage().pointerPosition().y());
    // A coast may still be running, and a second job would move the strip twice a frame.
    motion_.cancel();
    motion_ = eachFrame([this] { step(); });
}

void DragScroller::release()
{
    // A flick can be over before a frame has seen it, and would pass for a tap.
    if (isHeld_ && dragged_ == 0)
        step();
    isHeld_ = false;
}

void DragScroller::turnWheel(int eighthsOfDegree)
{
    if (!canDrag() || isHeld_)
        return;
    strip_.stopTweens();
    // A turn adds to the speed that is left: 120 eighths add 30, up to 90 either way.
    speed_ = std::clamp(speed_ + eighthsOfDegree / kWheelPerSpeed, -kFastestWheel, kFastestWheel);
    if (!motion_.isActive())
        motion_ = eachFrame([this] { step(); });
}

void DragScroller::step()
{
    const bool isBeyondEnd = strip_.y() > window_.top || strip_.y() < bottom();
    if (isHeld_) {
        const int pointerY = int(stage().pointerPosition().y());
        // Pointer travel of 10 gives 15, halved to 7 beyond an end; dragged_ counts the 15.
        speed_ = int((pointerY - std::exchange(lastPointerY_, pointerY)) * kDragGain);
        dragged_ += std::abs(speed_);
        if (isBeyondEnd)
            speed_ /= 2;
    } else {
        // Cutting to whole points ends the coast: 30 falls to 24, 19, 15, 12 and so on to 0.
        speed_ = int(speed_ * (isBeyondEnd ? kDampingBeyondEnd : kCoastDamping));
        if (speed_ == 0)
            return settle();
    }
    strip_.setY(strip_.y() + speed_);
    showPosition();
}

void DragScroller::settle()
{
    motion_.cancel();
    if (strip_.y() > window_.top) {
        glideTo(window_.top, kSpringBack);
    } else if (strip_.y() < bottom()) {
        glideTo(bottom(), kSpringBack);
        dispatch(PULLED_PAST_END);
    }
}

void DragScroller::showPosition()
{
    const double range = window_.top - bottom();
    // With top 100 and bottom -200, a y of 25 is 75 of 300, or 25 percent.
    const double percent = range > 0 ? (window_.top - strip_.y()) / range * 100 : 0;
    indicator_.setCursorY(int(std::clamp(percent, 0., 100.)));
    dispatch(SCROLLED);
}

} // namespace pelinor
