// A slider for a value from 0 to 100.
#pragma once

#include "runtime/display/Node.h"

namespace pelinor {

class VolumeController : public Node {
public:
    // A drag has ended.
    static constexpr Event<> OUTPUT_VOLUME{"OUTPUT_VOLUME"};

    explicit VolumeController(Art art);

    // Read from the knob, so a value written and read back may come out one lower.
    int cursorX() const;
    void setCursorX(int value);

private:
    void placeKnob(double x);
    void follow();
    void endDrag();

    Node& cursor_ = child<Node>("cursor");
    double grabOffset_ = 0;
    Handle dragging_;
};

} // namespace pelinor
