// A word's one or two meanings in a row, each after its part-of-speech icon, centred on the origin.
#pragma once

#include "runtime/display/Node.h"
#include "runtime/net/Xml.h"

namespace pelinor {

class MeaningLine : public Node {
public:
    // `iconDrop` is how much lower than its text an icon stands.
    explicit MeaningLine(const Xml& record, double iconDrop = 5);
};

} // namespace pelinor
