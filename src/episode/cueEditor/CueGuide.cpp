/*
 * Shows the bubble's points over the movie and lets an author pick them. A press on the area
 * starts the crosshair, a release there picks a point, and a release or pointer leave on the stage
 * ends the aiming.
 */
#include "episode/cueEditor/CueGuide.h"

#include "common/Screen.h"
#include "episode/cueEditor/VideoControlComponent.h"

namespace pelinor {
namespace {

QPointF placeOf(QPointF percent)
{
    // 50 percent is the origin; 0 and 100 lie half a frame to either side.
    return {(percent.x() - 50) * Stage::kWidth / 100, (percent.y() - 50) * Stage::kHeight / 100};
}

QPointF percentOf(QPointF place)
{
    return {std::trunc(place.x() * 100 / Stage::kWidth + 50),
            std::trunc(place.y() * 100 / Stage::kHeight + 50)};
}

} // namespace

CueGuide::CueGuide() : Clip("CueGuide")
{
    // The layer lies over the movie, so presses must pass through it to the area below.
    setInputEnabled(false);
}

void CueGuide::markStart(QPointF percent)
{
    mark(start_, "S:", percent);
}

void CueGuide::markEnd(QPointF percent)
{
    mark(end_, "E:", percent);
    end_->gotoFrame("end");
}

void CueGuide::mark(Ref<Clip>& marker, const QString& prefix, QPointF percent)
{
    if (!marker)
        marker = add<Clip>("posSp");
    marker->moveTo(placeOf(percent));
    marker->child<TextField>("txt").setText(prefix +
                                            QString("%1 / %2").arg(percent.x()).arg(percent.y()));
}

void CueGuide::pickPointsOn(Node& area)
{
    listen(area, PRESS, [this] { aim(); });
    listen(area, RELEASE, [this] {
        // Has to run before the stage's listener, which cancels aiming_. A release whose press
        // began elsewhere picks nothing.
        if (aiming_.isActive())
            pick();
    });
    listen(stage(), RELEASE, [this] { stopAiming(); });
    listen(stage(), Stage::POINTER_LEAVE, [this] { stopAiming(); });
}

void CueGuide::aim()
{
    const auto follow = [this] { crosshair_.moveTo(pointer()); };
    // Placed once right away, or the crosshair would appear for a moment where it was last used.
    follow();
    crosshair_.setVisible(true);
    aiming_ = eachFrame(follow);
}

void CueGuide::stopAiming()
{
    aiming_.cancel();
    crosshair_.setVisible(false);
}

// Only the second pick is the end point.
void CueGuide::pick()
{
    const QPointF percent = percentOf(pointer());
    VideoControlComponent* editor = VideoControlComponent::existing();
    if (++picks_ == 2) {
        markEnd(percent);
        end_->moveTo(pointer());
        if (editor)
            editor->setEndPoint(percent);
        return;
    }
    markStart(percent);
    // percentOf drops the decimals (62.7 becomes 62), so the mark is moved from the whole percent
    // to the exact spot picked.
    start_->moveTo(pointer());
    if (picks_ > 2)
        end_.destroy();
    if (editor)
        editor->setStartPoint(percent);
}

} // namespace pelinor
