/*
 * Moves and reads the playhead of art whose item is a ClipItem. For other art timeline_ is null:
 * the queries then answer as for a single frame without labels, and moves do nothing.
 */
#include "runtime/display/Clip.h"

#include "runtime/display/Items.h"

namespace pelinor {

Clip::Clip(Art art) : Node(std::move(art)), timeline_(qobject_cast<ClipItem*>(&item())) {}

int Clip::totalFrames() const
{
    return timeline_ ? timeline_->frames() : 1;
}

QString Clip::currentLabel() const
{
    return timeline_ ? timeline_->label() : QString();
}

bool Clip::hasLabel(const QString& label) const
{
    return timeline_ && !label.isEmpty() && timeline_->labels.contains(label);
}

void Clip::gotoFrame(int frame)
{
    if (frame >= 1 && frame <= totalFrames())
        setPlayhead(frame);
}

void Clip::gotoFrame(const QString& label)
{
    // The third label has index 2 and so names frame 3.
    if (hasLabel(label))
        gotoFrame(int(timeline_->labels.indexOf(label)) + 1);
}

void Clip::rewind()
{
    // Stopped first, or a running tween could carry the playhead off again.
    stopTweens();
    gotoFrame(1);
}

double Clip::playhead() const
{
    return timeline_ ? timeline_->playhead() : 1;
}

void Clip::setPlayhead(double position)
{
    if (timeline_)
        timeline_->setPlayhead(position);
}

} // namespace pelinor
