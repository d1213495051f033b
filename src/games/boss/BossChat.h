// The boss quiz's list of bubbles. Each new one pushes the one before it to the top of the view.
#pragma once

#include "runtime/display/Node.h"

namespace pelinor {

class BossChat : public Node {
public:
    BossChat();

    void postQuestion(Node& bubble);
    void postAnswer(Node& bubble);

private:
    void scrollToLastBubble();

    int bottom_ = 0;
    Ref<Node> lastQuestion_;
    Ref<Node> lastAnswer_;
};

} // namespace pelinor
