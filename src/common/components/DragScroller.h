// Lets the learner drag a strip up and down behind a window: it follows the pointer, coasts when
// let go, resists beyond its ends and springs back. Speeds are whole points per frame. The mouse
// wheel throws the strip as a short flick would, so it meets the same ends and the same settling.
#pragma once

#include "runtime/display/Node.h"

namespace pelinor {

class ScrollIndicator;

class DragScroller : public Object {
public:
    // The strip has moved; a long list can now hide the rows that left the window.
    static constexpr Event<> SCROLLED{"SCROLLED"};
    // The strip came to rest beyond its end and is springing back.
    static constexpr Event<> PULLED_PAST_END{"PULLED_PAST_END"};

    struct Window {
        double top; // Also the strip's y at rest.
        double height;
        double leastContent; // A strip shorter than this can't be dragged.
    };

    DragScroller(Node& strip, ScrollIndicator& indicator, Window window);

    void setContentHeight(double height);
    bool canDrag() const { return contentHeight_ >= window_.leastContent; }
    // The strip's y when its end is at the window's bottom.
    double bottom() const;
    // Since the last press: the sum of the drag's steps, and how far the strip now is from there.
    int dragged() const { return dragged_; }
    double displacement() const { return std::abs(strip_.y() - pressedAt_); }

    void jumpTo(double y);
    void glideTo(double y, Duration length, Duration delay = 0s);

private:
    void press();
    void release();
    void turnWheel(int eighthsOfDegree);
    void step();
    void settle();
    void showPosition();

    Node& strip_;
    ScrollIndicator& indicator_;
    Window window_;
    double contentHeight_ = 0;
    bool isHeld_ = false;
    int lastPointerY_ = 0;
    int speed_ = 0;
    int dragged_ = 0;
    int pressedAt_ = 0;
    Handle motion_;
};

} // namespace pelinor
