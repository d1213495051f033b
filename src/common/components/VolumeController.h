// A slider for a value from 0 to 100.
#pragma once

#include "runtime/display/Node.h"

namespace pelinor {

class VolumeController : public Node {
public:
    // A drag has ended.
    static constexpr Event<> OUTPUT_VOLUME{"OUTPUT_VOLUME"};

    explicit VolumeController(Art art);

    int cursorX() const { return value_; }
    void setCursorX(int value);

private:
    void placeKnob(double x);
    void follow();
    void endDrag();

    Node& cursor_ = child<Node>("cursor");
    int value_ = 0; // Kept, because a position would read back one lower than it was given.
    double grabOffset_ = 0;
    Handle dragging_;
};

} // namespace pelinor
