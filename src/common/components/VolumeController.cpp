/*
 * Turns the position of a dragged knob into a value and back, moving the bar along with it. A
 * press starts a task that follows the pointer on each frame; releasing, leaving the stage or
 * slipping off the knob ends it and sends OUTPUT_VOLUME once.
 */
#include "common/components/VolumeController.h"

#include "runtime/Runtime.h"
#include "runtime/display/Stage.h"

namespace pelinor {
namespace {

constexpr int kLeftEnd = -19;
constexpr int kTrackLength = 344;
constexpr int kBarOffset = 323;

} // namespace

VolumeController::VolumeController(Art art) : Node(std::move(art))
{
    cursor_.setHandCursor(true);
    listen(cursor_, PRESS, [this] {
        // Keeps the knob from jumping to centre itself on the pointer.
        grabOffset_ = pointer().x() - cursor_.x();
        dragging_.cancel();
        dragging_ = eachFrame([this] {
            follow();
            if (!cursor_.extent().contains(cursor_.pointer()))
                endDrag();
        });
    });
    listen(stage(), RELEASE, [this] { endDrag(); });
    listen(stage(), Stage::POINTER_LEAVE, [this] { endDrag(); });
}

int VolumeController::cursorX() const
{
    // Both directions cut off fractions: 1 is placed 3 points along the track, which reads back as
    // 0.
    return int((cursor_.x() - kLeftEnd) / double(kTrackLength) * 100);
}

void VolumeController::setCursorX(int value)
{
    placeKnob(kLeftEnd + int(value / 100. * kTrackLength));
}

void VolumeController::placeKnob(double x)
{
    cursor_.setX(x);
    child<Node>("bar").setX(x - kBarOffset);
}

void VolumeController::follow()
{
    const int x =
        std::clamp(qRound(pointer().x() - grabOffset_), kLeftEnd, kLeftEnd + kTrackLength);
    if (x == cursor_.x())
        return;
    placeKnob(x);
}

void VolumeController::endDrag()
{
    // Releases anywhere on the stage arrive here, also without a drag.
    if (!dragging_.isActive())
        return;
    dragging_.cancel();
    // Takes in any movement since the last frame before listeners read the value.
    follow();
    dispatch(OUTPUT_VOLUME);
}

} // namespace pelinor
