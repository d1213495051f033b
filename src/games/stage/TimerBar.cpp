#include "games/stage/TimerBar.h"

#include "runtime/time/Tween.h"

namespace pelinor {
namespace {

constexpr double kRestX = 45;
// The length of each rise, in twentieths of the whole time.
constexpr std::array kPulses{6., 1., 0.7, 0.6, 0.5, 0.5, 0.5, 0.2};

} // namespace

void TimerBar::start()
{
    stop();
    mask_.setX(kRestX);
    tween(mask_, time_).x(kRestX - mask_.width()).linear().onComplete([this] {
        dispatch(GAME_TIMEOVER);
    });
    pulse(0);
}

void TimerBar::stop()
{
    cancelJobs();
    red_.setAlpha(0);
}

void TimerBar::pulse(size_t phase)
{
    Tween& rise = tween(red_, time_ / 20 * kPulses.at(phase)).alpha(1);
    if (phase + 1 < kPulses.size())
        rise.thereAndBack().onComplete([this, phase] { pulse(phase + 1); });
}

} // namespace pelinor
