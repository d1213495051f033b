#include "content/Loading.h"

namespace pelinor {

Loading::Loading() : Clip("Loading")
{
    liveForWholeRun();
}

void Loading::setPosition(double x, double y)
{
    moveTo(x, y);
    removeLoading();
}

// The timeline stops on its last frame; the dots in it go on hopping for as long as it is up.
void Loading::addLoading()
{
    if (playing_.isActive())
        return;
    gotoFrame(2);
    playing_ = eachFrame([this, &dots = child("dots")] {
        gotoFrame(currentFrame() + 1);
        dots.gotoFrame(dots.currentFrame() % dots.totalFrames() + 1);
    });
}

void Loading::removeLoading()
{
    playing_.cancel();
    gotoFrame(1);
}

} // namespace pelinor
