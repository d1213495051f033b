// A rectangular window onto its contents, which stay put when the window moves.
#pragma once

#include "runtime/display/Node.h"

namespace pelinor {

class Mask : public Node {
public:
    using Node::Node;

    explicit Mask(const QRectF& window) : Node("Mask") { setFrame(window); }

    // Where to add what is masked. It has the coordinates of the mask's parent.
    Node& contents() { return child<Node>("maskContents"); }
};

} // namespace pelinor
