// A word's one or two meanings in a row, each after its part-of-speech icon, centred on the origin.
#pragma once

#include "runtime/display/Node.h"
#include "runtime/net/Xml.h"

namespace pelinor {

class MeaningLine : public Node {
public:
    struct Style {
        double iconDrop;      // How much lower than its text an icon stands.
        bool centresLoneText; // With one meaning, the icon hangs out to the left.
    };

    explicit MeaningLine(const Xml& record, Style style = {5, false});
};

} // namespace pelinor
