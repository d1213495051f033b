// The layer over the movie stage on which an author sees and picks the word bubble's start and end
// points. Its origin is the centre of the frame; points are in percent of the frame.
#pragma once

#include "runtime/display/Clip.h"

namespace pelinor {

class CueGuide : public Clip {
public:
    CueGuide();

    void markStart(QPointF percent);
    void markEnd(QPointF percent);
    // Shows a crosshair while `area` is pressed. A release picks a point for the cue editor.
    void pickPointsOn(Node& area);

private:
    void mark(Ref<Clip>& marker, const QString& prefix, QPointF percent);
    void aim();
    void stopAiming();
    void pick();

    Clip& crosshair_ = child("crosshair");
    Ref<Clip> start_;
    Ref<Clip> end_;
    int picks_ = 0;
    Handle aiming_;
};

} // namespace pelinor
