/*
 * Splits the time allowed for a word into 25 equal ticks, each of which moves the cover on by one
 * frame. reset() rewinds only the cover and start() refills only the tick count, so a new word
 * needs both. off() and on() leave the count alone.
 */
#include "myWord/components/MyWordAutoTimer.h"

#include "common/Screen.h"

namespace pelinor {
namespace {

constexpr BySpeed<Seconds> kLength{10s, 7s, 5s};
constexpr int kTicks = 25;

} // namespace

MyWordAutoTimer::MyWordAutoTimer() : Clip("MyWordAutoTimer")
{
    child<KovBtn>("playBtn").onClick([this] { onPlayButton(); });
}

void MyWordAutoTimer::reset()
{
    child("cover").gotoFrame(1);
}

void MyWordAutoTimer::start()
{
    if (data().cardAuto == 0)
        return;
    data().cardAutoPause = false;
    off();
    ticksLeft_ = kTicks;
    // A word that comes up in the background waits for the app's return.
    if (data().isAppActivate)
        on();
}

void MyWordAutoTimer::off()
{
    state_ = State::Paused;
    child("playBtn").gotoFrame(1);
    ticking_.cancel();
}

void MyWordAutoTimer::on()
{
    state_ = State::Running;
    child("playBtn").gotoFrame(2);
    // Ticks that are already running are kept. A length of 10 s gives one tick every 400 ms.
    if (ticksLeft_ > 0 && !ticking_.isActive())
        ticking_ = every(kLength[data().cardSpeed] / kTicks, [this] { tick(); });
}

void MyWordAutoTimer::onPlayButton()
{
    // Read before the switch changes state_: only a press while running counts as the learner's
    // pause.
    data().cardAutoPause = state_ == State::Running;
    switch (state_) {
    case State::Running:
        return off();
    case State::Paused:
        return on();
    case State::Stopped:
        return start();
    }
}

void MyWordAutoTimer::tick()
{
    Clip& cover = child("cover");
    cover.gotoFrame(cover.currentFrame() + 1);
    if (--ticksLeft_ > 0)
        return;
    ticking_.cancel();
    state_ = State::Stopped;
    dispatch(TIMER_COMPLETE);
}

} // namespace pelinor
