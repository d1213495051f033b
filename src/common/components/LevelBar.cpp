/*
 * Shows a percentage by sliding a mask, whose x is set at once or tweened to.
 */
#include "common/components/LevelBar.h"

#include <algorithm>
#include <cmath>

namespace pelinor {

double LevelBar::maskXFor(double percent) const
{
    const double width = mask_.width();
    // With width 300 and full place 20, 33.5 percent counts to -179.5, is cut to -179 and gives x
    // -199.
    const double counted = fullMaskAt_ - width + width * std::clamp(percent, 0., 100.) / 100;
    return std::trunc(counted) - fullMaskAt_;
}

void LevelBar::setPercent(double percent)
{
    mask_.setX(maskXFor(percent));
}

Tween& LevelBar::moveToPercent(double percent, Duration length)
{
    return tween(mask_, length).x(maskXFor(percent));
}

void LevelBar::promote(double percent, std::function<void()> onNewLevel,
                       std::function<void()> onDone)
{
    moveToPercent(100, 0.4s).onComplete([this, onNewLevel = std::move(onNewLevel)] {
        setPercent(0);
        onNewLevel();
    });
    // Created now, but starts at 0.5s, after the first run has ended and emptied the bar.
    moveToPercent(percent, 0.4s).after(0.5s).onComplete(std::move(onDone));
}

} // namespace pelinor
