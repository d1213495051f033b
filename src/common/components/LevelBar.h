// A bar filled to a percentage: the progress within a level, and any other progress drawn like it.
#pragma once

#include "runtime/display/Node.h"
#include "runtime/time/Tween.h"

namespace pelinor {

class LevelBar : public Node {
public:
    using Node::Node;

    // The mask's places are cut to whole points, toward zero, as counted on a drawing where the
    // full mask stands at `x`: 0, the bar's own origin, unless given.
    void setFullMaskAt(double x) { fullMaskAt_ = x; }

    void setPercent(double percent);
    Tween& moveToPercent(double percent, Duration length);
    // Runs full, starts again from empty with `onNewLevel`, and calls `onDone` at `percent`.
    void promote(double percent, std::function<void()> onNewLevel, std::function<void()> onDone);

private:
    double maskXFor(double percent) const;

    Node& mask_ = child<Node>("maskSp");
    double fullMaskAt_ = 0;
};

} // namespace pelinor
