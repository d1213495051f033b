// A node whose art has frames, counted from 1, and labels. Art that is no `Clip` has one frame.
#pragma once

#include "runtime/display/Node.h"

namespace pelinor {

class ClipItem;

class Clip : public Node {
public:
    Clip() = default;
    explicit Clip(Art art);

    int currentFrame() const { return qRound(playhead()); }
    int totalFrames() const;
    QString currentLabel() const;
    bool hasLabel(const QString& label) const;

    // A frame or label that the art lacks leaves the clip where it is.
    void gotoFrame(int frame);
    void gotoFrame(const QString& label);
    // Back to frame 1, with its tweens stopped.
    void rewind();

    // The frame with its fraction, as a tween moves it.
    double playhead() const;
    void setPlayhead(double position);

private:
    ClipItem* timeline_ = nullptr;
};

} // namespace pelinor
