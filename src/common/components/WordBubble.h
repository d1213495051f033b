// The bubble that carries a word across its movie. Its parent's origin is the frame's centre.
#pragma once

#include "runtime/display/Clip.h"
#include "runtime/net/Xml.h"

namespace pelinor {

class WordBubble : public Clip {
public:
    WordBubble();

    void setWord(const QString& word);
    // Spins up from the cue's start point to its end point, rests, and leaves to the left.
    // A flight still under way gives way to the new one.
    void fly(const Xml& vocaBox);
    // Ends any flight and leaves the view.
    void land();
};

} // namespace pelinor
